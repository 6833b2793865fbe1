#include "game/i18n/OwnWords.h"

namespace game::i18n {

const OwnWordTable ownWordTable{
    // TÜRKÇE
    "İLERLEMEN KAYDEDİLEMİYOR: DİSK DOLU YA DA YAZILAMIYOR. OYUNU KAPATMADAN ÖNCE YER AÇ!",
    "OYUN BAŞKA BİR SEKMEDE AÇIK. İLERLEMEN ORADA KAYDEDİLİYOR.",
    "BURADA OYNA",
    "OYUN BAŞKA BİR SEKMEDE SÜRÜYOR. İLERLEMEN KAYDEDİLDİ.",
    // ENGLISH
    "YOUR PROGRESS CANNOT BE SAVED: THE DISK IS FULL OR WRITE-PROTECTED. FREE SOME SPACE "
    "BEFORE YOU QUIT!",
    "THE GAME IS OPEN IN ANOTHER TAB. YOUR PROGRESS IS SAVED THERE.",
    "PLAY HERE",
    "THE GAME WENT ON IN ANOTHER TAB. YOUR PROGRESS IS SAVED.",
    // DEUTCH
    "DEIN FORTSCHRITT KANN NICHT GESPEICHERT WERDEN: DER SPEICHER IST VOLL ODER "
    "SCHREIBGESCHÜTZT. MACH PLATZ, BEVOR DU BEENDEST!",
    "DAS SPIEL IST IN EINEM ANDEREN TAB OFFEN. DEIN FORTSCHRITT WIRD DORT GESPEICHERT.",
    "HIER SPIELEN",
    "DAS SPIEL LÄUFT IN EINEM ANDEREN TAB WEITER. DEIN FORTSCHRITT IST GESPEICHERT.",
    // ESPAÑOL
    "NO SE PUEDE GUARDAR TU PROGRESO: EL DISCO ESTÁ LLENO O PROTEGIDO. ¡LIBERA ESPACIO ANTES DE "
    "SALIR!",
    "EL JUEGO ESTÁ ABIERTO EN OTRA PESTAÑA. TU PROGRESO SE GUARDA ALLÍ.",
    "JUGAR AQUÍ",
    "EL JUEGO SIGUE EN OTRA PESTAÑA. TU PROGRESO ESTÁ GUARDADO.",
    // РУССКИЙ
    "ПРОГРЕСС НЕ СОХРАНЯЕТСЯ: ДИСК ЗАПОЛНЕН ИЛИ ЗАЩИЩЁН ОТ ЗАПИСИ. ОСВОБОДИ МЕСТО, ПРЕЖДЕ ЧЕМ "
    "ВЫЙТИ!",
    "ИГРА ОТКРЫТА В ДРУГОЙ ВКЛАДКЕ. ПРОГРЕСС СОХРАНЯЕТСЯ ТАМ.",
    "ИГРАТЬ ЗДЕСЬ",
    "ИГРА ПРОДОЛЖАЕТСЯ В ДРУГОЙ ВКЛАДКЕ. ПРОГРЕСС СОХРАНЁН.",
};

std::string_view OwnWordText(int32_t lang, ownWord w) {
    if (lang < 0 || lang >= NumberOfLanguages) lang = 0;
    return ownWordTable[static_cast<std::size_t>(lang) * NumberOfOwnWords +
                        static_cast<std::size_t>(w)];
}

} // namespace game::i18n

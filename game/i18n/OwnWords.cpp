/*
 * Holds the game's additional on-screen texts as one constant array of string views and hands them
 * out by language and word number. The lookup first replaces an out-of-range number with 0, each
 * argument on its own, then turns the pair into a single array index. It changes no state, so
 * calls need no particular order.
 */
#include "game/i18n/OwnWords.h"

namespace game::i18n {

// Row by row: one language's words in the order of ownWord.
const OwnWordTable ownWordTable{
    // TÜRKÇE
    "İLERLEMEN KAYDEDİLEMİYOR: DİSK DOLU YA DA YAZILAMIYOR. OYUNU KAPATMADAN ÖNCE YER AÇ!",
    "OYUN BAŞKA BİR SEKMEDE AÇIK. İLERLEMEN ORADA KAYDEDİLİYOR.",
    "BURADA OYNA",
    "OYUN BAŞKA BİR SEKMEDE SÜRÜYOR. İLERLEMEN KAYDEDİLDİ.",
    "YARDIMLAR",
    "OYUN HIZI",
    "TEK DOKUNUŞLA ZIPLAMA",
    "BASILI TUTMADAN TURBO",
    "AZ HAREKET",
    "DÜĞME BOYU",
    "SOLAK DÜZENİ",
    // ENGLISH
    "YOUR PROGRESS CANNOT BE SAVED: THE DISK IS FULL OR WRITE-PROTECTED. FREE SOME SPACE "
    "BEFORE YOU QUIT!",
    "THE GAME IS OPEN IN ANOTHER TAB. YOUR PROGRESS IS SAVED THERE.",
    "PLAY HERE",
    "THE GAME WENT ON IN ANOTHER TAB. YOUR PROGRESS IS SAVED.",
    "ASSISTS",
    "GAME SPEED",
    "ONE-TAP JUMP",
    "TURBO AS A SWITCH",
    "REDUCED MOTION",
    "BUTTON SIZE",
    "LEFT-HANDED",
    // DEUTCH
    "DEIN FORTSCHRITT KANN NICHT GESPEICHERT WERDEN: DER SPEICHER IST VOLL ODER "
    "SCHREIBGESCHÜTZT. MACH PLATZ, BEVOR DU BEENDEST!",
    "DAS SPIEL IST IN EINEM ANDEREN TAB OFFEN. DEIN FORTSCHRITT WIRD DORT GESPEICHERT.",
    "HIER SPIELEN",
    "DAS SPIEL LÄUFT IN EINEM ANDEREN TAB WEITER. DEIN FORTSCHRITT IST GESPEICHERT.",
    "HILFEN",
    "SPIELTEMPO",
    "SPRUNG MIT EINEM TIPP",
    "TURBO ALS SCHALTER",
    "WENIGER BEWEGUNG",
    "TASTENGRÖSSE",
    "FÜR LINKSHÄNDER",
    // ESPAÑOL
    "NO SE PUEDE GUARDAR TU PROGRESO: EL DISCO ESTÁ LLENO O PROTEGIDO. ¡LIBERA ESPACIO ANTES DE "
    "SALIR!",
    "EL JUEGO ESTÁ ABIERTO EN OTRA PESTAÑA. TU PROGRESO SE GUARDA ALLÍ.",
    "JUGAR AQUÍ",
    "EL JUEGO SIGUE EN OTRA PESTAÑA. TU PROGRESO ESTÁ GUARDADO.",
    "AYUDAS",
    "VELOCIDAD DEL JUEGO",
    "SALTO CON UN TOQUE",
    "TURBO SIN MANTENER",
    "MENOS MOVIMIENTO",
    "TAMAÑO DE BOTONES",
    "PARA ZURDOS",
    // РУССКИЙ
    "ПРОГРЕСС НЕ СОХРАНЯЕТСЯ: ДИСК ЗАПОЛНЕН ИЛИ ЗАЩИЩЁН ОТ ЗАПИСИ. ОСВОБОДИ МЕСТО, ПРЕЖДЕ ЧЕМ "
    "ВЫЙТИ!",
    "ИГРА ОТКРЫТА В ДРУГОЙ ВКЛАДКЕ. ПРОГРЕСС СОХРАНЯЕТСЯ ТАМ.",
    "ИГРАТЬ ЗДЕСЬ",
    "ИГРА ПРОДОЛЖАЕТСЯ В ДРУГОЙ ВКЛАДКЕ. ПРОГРЕСС СОХРАНЁН.",
    "ПОМОЩЬ",
    "СКОРОСТЬ ИГРЫ",
    "ПРЫЖОК ОДНИМ КАСАНИЕМ",
    "ТУРБО БЕЗ УДЕРЖАНИЯ",
    "МЕНЬШЕ ДВИЖЕНИЯ",
    "РАЗМЕР КНОПОК",
    "ДЛЯ ЛЕВШЕЙ",
};

// The result is a view of text the program holds for its whole run, so the caller has nothing to
// free.
std::string_view OwnWordText(int32_t lang, ownWord w) {
    // Both ends are tested because lang is a plain signed number: -1 would turn into a huge index
    // once cast to size_t.
    if (lang < 0 || lang >= NumberOfLanguages) lang = 0;
    // An ownWord can carry any int32_t cast to it, so it is checked too. Unchecked, word 24 of
    // language 0 would give index 24, the same as word 0 of language 1.
    if (w < 0 || w >= NumberOfOwnWords) w = ProgressNotSaved;
    // operator[] does not check bounds and relies on the two checks above, which keep the index
    // between 0 and the array's size minus one.
    return ownWordTable[static_cast<std::size_t>(lang) * NumberOfOwnWords +
                        static_cast<std::size_t>(w)];
}

} // namespace game::i18n

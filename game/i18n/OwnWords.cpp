#include "game/i18n/OwnWords.h"

namespace game::i18n {

const OwnWordTable ownWordTable{
    // TÜRKÇE
    "İLERLEMEN KAYDEDİLEMİYOR: DİSK DOLU YA DA YAZILAMIYOR. OYUNU KAPATMADAN ÖNCE YER AÇ!",
    // ENGLISH
    "YOUR PROGRESS CANNOT BE SAVED: THE DISK IS FULL OR WRITE-PROTECTED. FREE SOME SPACE "
    "BEFORE YOU QUIT!",
    // DEUTCH
    "DEIN FORTSCHRITT KANN NICHT GESPEICHERT WERDEN: DER SPEICHER IST VOLL ODER "
    "SCHREIBGESCHÜTZT. MACH PLATZ, BEVOR DU BEENDEST!",
    // ESPAÑOL
    "NO SE PUEDE GUARDAR TU PROGRESO: EL DISCO ESTÁ LLENO O PROTEGIDO. ¡LIBERA ESPACIO ANTES DE "
    "SALIR!",
    // РУССКИЙ
    "ПРОГРЕСС НЕ СОХРАНЯЕТСЯ: ДИСК ЗАПОЛНЕН ИЛИ ЗАЩИЩЁН ОТ ЗАПИСИ. ОСВОБОДИ МЕСТО, ПРЕЖДЕ ЧЕМ "
    "ВЫЙТИ!",
};

std::string_view OwnWordText(int32_t lang, ownWord w) {
    if (lang < 0 || lang >= NumberOfLanguages) lang = 0;
    return ownWordTable[static_cast<std::size_t>(lang) * NumberOfOwnWords +
                        static_cast<std::size_t>(w)];
}

} // namespace game::i18n

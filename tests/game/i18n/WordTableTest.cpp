// The word table holds every cell exactly as the game shows it, and each cell is checked.
#include "game/i18n/WordTable.h"
#include "game/i18n/LocalizedText.h"

#include <climits>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>

namespace {

using L = game::LocalizedText;

// Checks the shape that the other tests in this suite build on: five languages of 44 words, with
// the last enumerators matching those sizes.
TEST(WordTable, EveryCellOfTheFiveRowsIsFilled) {
    // Five rows of 44 make 220 cells. This is an ASSERT because with any other size the cell
    // numbers reported below would no longer map to a row and a word. The unsigned literals match
    // the type of size() and avoid a signed comparison.
    ASSERT_EQ(game::i18n::wordTable.size(), 5u * 44u);
    for (std::size_t i = 0; i < game::i18n::wordTable.size(); ++i)
        EXPECT_FALSE(game::i18n::wordTable[i].empty()) << "cell " << i;
    // Words count from zero, so a last word of 43 means 44 to a row. Adding or removing a word in
    // the enum without changing the row width here makes this fail.
    EXPECT_EQ(L::BigWarn2, 43);
    // Likewise, a last language of 4 means five rows.
    EXPECT_EQ(L::РУССКИЙ, 4);
}

// Every cell as the game shows it, letter for letter: the dotted capitals (U+0130) of the
// Turkish row and elsewhere, the space before some exclamation marks, and the cells that carry
// another language's wording. One case per cell, so a changed letter anywhere names its cell.
struct Cell {
    // The row of the table; together with w it gives the flat index lang * 44 + w.
    L::language lang;
    L::word w;
    // Points at a string literal, which lives as long as the program, so GoogleTest can copy a
    // Cell freely without owning the text.
    const char* text;
};

// Each entry carries its own row and word, so its position in the array doesn't affect the lookup;
// the row order is for the reader. Long texts are split into adjacent literals that the compiler
// joins, so the space before a closing quote belongs to the text, and dropping it would run two
// words together. A changed word in the table needs the same change here, and a new word needs one
// entry in each of the five rows.
const Cell kCells[] = {
    // Row 0, TÜRKÇE.
    {L::TÜRKÇE, L::NewGame, "YENİ OYUN"},
    {L::TÜRKÇE, L::Score, "SKOR"},
    {L::TÜRKÇE, L::Options, "SEÇENEKLER"},
    {L::TÜRKÇE, L::Exit, "ÇIK"},
    {L::TÜRKÇE, L::Ok, "TAMAM"},
    {L::TÜRKÇE, L::Record, "REKOR"},
    {L::TÜRKÇE, L::Music, "MÜZİK"},
    {L::TÜRKÇE, L::Sounds, "SESLER"},
    {L::TÜRKÇE, L::Language, "DİL"},
    {L::TÜRKÇE, L::Unlock, "AÇ"},
    {L::TÜRKÇE, L::Pause, "DURAKLAT"},
    {L::TÜRKÇE, L::Continue, "DEVAM ET"},
    {L::TÜRKÇE, L::Soon, "YAKINDA..."},
    {L::TÜRKÇE, L::BuyCoins, "ALTIN SATIN AL!"},
    {L::TÜRKÇE, L::Coins, "ALTINLAR"},
    {L::TÜRKÇE, L::Distance, "MESAFE"},
    {L::TÜRKÇE, L::BuyHeart, "CAN SATIN AL!"},
    {L::TÜRKÇE, L::UseHeart, "CAN KULLAN?"},
    {L::TÜRKÇE, L::Quit, "ÇIK?"},
    {L::TÜRKÇE, L::Coin, "ALTIN"},
    {L::TÜRKÇE, L::Buy, "SATIN AL"},
    {L::TÜRKÇE, L::Error, "HATA!"},
    {L::TÜRKÇE, L::JumpInfo, "ZIPLAMAK İSTEDİĞİNDE BU BUTONA BASMAYI UNUTMA!"},
    {L::TÜRKÇE, L::TurboInfo, "HIZLANMAK İSTEDİĞİNDE BU BUTONA BASABİLİRSİN!"},
    {L::TÜRKÇE, L::Advise, "BURAYA ZIPLAYARAK GEÇMEN DAHA KOLAY OLABİLİR"},
    {L::TÜRKÇE, L::NinjaWarning,
     "SAKIN NİNJALARI EZER GEÇERİM SANMA, İŞLER YOLUNDA GİTSİN İSTİYORSAN ONLARA DOKUNMA!"},
    {L::TÜRKÇE, L::Gra1, "Tebrikler!"},
    {L::TÜRKÇE, L::Gra2, "Kategori başarıyla açıldı."},
    {L::TÜRKÇE, L::Gra3, "Bu bölümde oynayabilmen için cana sahip olman gerektiğini unutma."},
    {L::TÜRKÇE, L::TimetoFull, "Tüm canlarının dolmasına kalan süre:"},
    {L::TÜRKÇE, L::TimetoFull2, "Dakika Kaldı"},
    {L::TÜRKÇE, L::Heartless1, "Canın kalmamış!"},
    {L::TÜRKÇE, L::Heartless2, "Satın al veya dolmasını bekle"},
    {L::TÜRKÇE, L::BuyRoad, "Diğer kategoride en az bir yol açmadan bu kategoriyi oynayamazsın"},
    {L::TÜRKÇE, L::Full, "DOLU"},
    {L::TÜRKÇE, L::BeforeForget, "VE UNUTMADAN!"},
    {L::TÜRKÇE, L::CoinGathered, "TOPLANAN ALTIN"},
    {L::TÜRKÇE, L::RewardedCoin, "SEVİYE ÖDÜLÜ"},
    {L::TÜRKÇE, L::Adver, "Reklam İzleyerek Ödül Kazan !"},
    {L::TÜRKÇE, L::Watch, "İzle"},
    {L::TÜRKÇE, L::YouWon, "Kazandın!"},
    {L::TÜRKÇE, L::Loading, "Yükleniyor..."},
    {L::TÜRKÇE, L::BigWarn1, "Hoşgeldin!"},
    {L::TÜRKÇE, L::BigWarn2,
     "Bilmeni istediğimiz birşey var. Can sayacı seviye kategorisini açtırmanla aktif olacaktır. "
     "Seviye kategorisini süratle açtırmak istiyorsan mağazadan altın satın alabilir veya ödüllü "
     "reklamları izleyerek altın elde edebilirsin."},
    // Row 1, ENGLISH.
    {L::ENGLISH, L::NewGame, "NEW GAME"},
    {L::ENGLISH, L::Score, "SCORE"},
    {L::ENGLISH, L::Options, "OPTIONS"},
    {L::ENGLISH, L::Exit, "EXIT"},
    {L::ENGLISH, L::Ok, "OK"},
    {L::ENGLISH, L::Record, "RECORD"},
    {L::ENGLISH, L::Music, "MUSIC"},
    {L::ENGLISH, L::Sounds, "SOUNDS"},
    {L::ENGLISH, L::Language, "LANGUAGE"},
    {L::ENGLISH, L::Unlock, "UNLOCK"},
    {L::ENGLISH, L::Pause, "PAUSE"},
    {L::ENGLISH, L::Continue, "CONTINUE"},
    {L::ENGLISH, L::Soon, "SOON..."},
    {L::ENGLISH, L::BuyCoins, "BUY COINS!"},
    {L::ENGLISH, L::Coins, "COINS"},
    {L::ENGLISH, L::Distance, "DISTANCE"},
    {L::ENGLISH, L::BuyHeart, "BUY HEART!"},
    {L::ENGLISH, L::UseHeart, "USE HEART?"},
    {L::ENGLISH, L::Quit, "QUIT?"},
    {L::ENGLISH, L::Coin, "COINS"},
    {L::ENGLISH, L::Buy, "BUY"},
    {L::ENGLISH, L::Error, "ERROR!"},
    {L::ENGLISH, L::JumpInfo, "PUSH THIS BUTTON TO JUMP!"},
    {L::ENGLISH, L::TurboInfo, "PUSH THIS BUTTON TO RUN FASTER!"},
    {L::ENGLISH, L::Advise, "YOU MAY PASS EASIER BY JUMPING OVER HERE"},
    {L::ENGLISH, L::NinjaWarning, "FOR YOUR OWN GOOD DO NOT TOUCH THE NINJAS!"},
    {L::ENGLISH, L::Gra1, "Congratulations!"},
    {L::ENGLISH, L::Gra2, "Category opened successfully."},
    {L::ENGLISH, L::Gra3, "Remember that you must have health to play in this episode."},
    {L::ENGLISH, L::TimetoFull, "Time until all your lives are filled:"},
    {L::ENGLISH, L::TimetoFull2, "Minute Left"},
    {L::ENGLISH, L::Heartless1, "You run out of life!"},
    {L::ENGLISH, L::Heartless2, "Buy it or wait for it to fill"},
    {L::ENGLISH, L::BuyRoad,
     "You cannot play this category without purchasing at least one road in the other category."},
    {L::ENGLISH, L::Full, "FULL"},
    {L::ENGLISH, L::BeforeForget, "BEFORE FORGET!"},
    {L::ENGLISH, L::CoinGathered, "COLLECTED GOLD"},
    {L::ENGLISH, L::RewardedCoin, "LEVEL REWARD"},
    {L::ENGLISH, L::Adver, "Earn Rewards by Watching Ads!"},
    {L::ENGLISH, L::Watch, "Watch"},
    {L::ENGLISH, L::YouWon, "You Won!"},
    {L::ENGLISH, L::Loading, "Loading..."},
    {L::ENGLISH, L::BigWarn1, "Welcome!"},
    {L::ENGLISH, L::BigWarn2,
     "There is something we want you to know. The health counter will be activated once you open "
     "the level category. If you want to open the level category quickly, you can buy gold from "
     "the store or get gold by watching award-winning ads."},
    // Row 2, DEUTCH.
    {L::DEUTCH, L::NewGame, "NEUES SPIEL"},
    {L::DEUTCH, L::Score, "PARTITUR"},
    {L::DEUTCH, L::Options, "OPTIONEN"},
    {L::DEUTCH, L::Exit, "AUSFAHRT"},
    {L::DEUTCH, L::Ok, "OKAY"},
    {L::DEUTCH, L::Record, "REKORD"},
    {L::DEUTCH, L::Music, "MUSIK"},
    {L::DEUTCH, L::Sounds, "TÖNE"},
    {L::DEUTCH, L::Language, "SPRACHE"},
    {L::DEUTCH, L::Unlock, "FREISCHALTEN"},
    {L::DEUTCH, L::Pause, "PAUSE"},
    {L::DEUTCH, L::Continue, "FORTSETZEN"},
    {L::DEUTCH, L::Soon, "BALD..."},
    {L::DEUTCH, L::BuyCoins, "KOOP MUNTEN!"},
    {L::DEUTCH, L::Coins, "MUNTEN"},
    {L::DEUTCH, L::Distance, "AFSTAND"},
    {L::DEUTCH, L::BuyHeart, "HERZ KAUFEN!"},
    {L::DEUTCH, L::UseHeart, "BENUTZEN SIE HERZ?"},
    {L::DEUTCH, L::Quit, "QUIT?"},
    {L::DEUTCH, L::Coin, "MUNTEN"},
    {L::DEUTCH, L::Buy, "KAUFEN"},
    {L::DEUTCH, L::Error, "ERROR!"},
    {L::DEUTCH, L::JumpInfo, "DRÜCKEN SIE DIESE TASTE, UM ZU SPRINGEN"},
    {L::DEUTCH, L::TurboInfo, "DRÜCKEN SIE DIESE TASTE, UM SCHNELLER ZU LAUFEN"},
    {L::DEUTCH, L::Advise, "SİE KÖNNEN EİNFACHER PASSİEREN, İNDEM SİE HİERHER SPRİNGEN"},
    {L::DEUTCH, L::NinjaWarning, "BERÜHREN SİE NICHT DEN NINJA!"},
    {L::DEUTCH, L::Gra1, "Herzliche Glückwünsche!"},
    {L::DEUTCH, L::Gra2, "Kategorie erfolgreich geöffnet."},
    {L::DEUTCH, L::Gra3,
     "Denken Sie daran, dass Sie Gesundheit haben müssen, um in dieser Episode spielen zu können."},
    {L::DEUTCH, L::TimetoFull, "Zeit bis alle Leben gefüllt sind:"},
    {L::DEUTCH, L::TimetoFull2, "Minuten übrig"},
    {L::DEUTCH, L::Heartless1, "Du hast kein Leben mehr!"},
    {L::DEUTCH, L::Heartless2, "Kaufen Sie es oder warten Sie, bis es gefüllt ist"},
    {L::DEUTCH, L::BuyRoad,
     "Sie können diese Kategorie nicht spielen, ohne mindestens eine Straße in der anderen "
     "Kategorie gekauft zu haben."},
    {L::DEUTCH, L::Full, "VOLL"},
    {L::DEUTCH, L::BeforeForget, "VOR DEM VERGESSEN!"},
    {L::DEUTCH, L::CoinGathered, "GESAMTES GOLD"},
    {L::DEUTCH, L::RewardedCoin, "LEVEL AWARD"},
    {L::DEUTCH, L::Adver, "Anzeigen verdienen Belohnungen!"},
    {L::DEUTCH, L::Watch, "Sehen"},
    {L::DEUTCH, L::YouWon, "Du hast gewonnen!"},
    {L::DEUTCH, L::Loading, "Wird geladen..."},
    {L::DEUTCH, L::BigWarn1, "Herzlich willkommen!"},
    {L::DEUTCH, L::BigWarn2,
     "Wir möchten, dass Sie etwas wissen. Der Gesundheitszähler wird aktiviert, sobald Sie die "
     "Level-Kategorie öffnen. Wenn Sie die Level-Kategorie schnell öffnen möchten, können Sie Gold "
     "im Geschäft kaufen oder Gold erhalten, indem Sie preisgekrönte Anzeigen ansehen."},
    // Row 3, ESPAÑOL.
    {L::ESPAÑOL, L::NewGame, "NUEVO JUEGO"},
    {L::ESPAÑOL, L::Score, "PUNTUACIÓN"},
    {L::ESPAÑOL, L::Options, "OPCIONES"},
    {L::ESPAÑOL, L::Exit, "Salida"},
    {L::ESPAÑOL, L::Ok, "OKAY"},
    {L::ESPAÑOL, L::Record, "GRABAR"},
    {L::ESPAÑOL, L::Music, "MÚSICA"},
    {L::ESPAÑOL, L::Sounds, "SONIDOS"},
    {L::ESPAÑOL, L::Language, "IDIOMA"},
    {L::ESPAÑOL, L::Unlock, "DESBLOQUEAR"},
    {L::ESPAÑOL, L::Pause, "PAUSA"},
    {L::ESPAÑOL, L::Continue, "SEGUIR"},
    {L::ESPAÑOL, L::Soon, "PRONTO..."},
    {L::ESPAÑOL, L::BuyCoins, "¡COMPRAR MONEDAS!"},
    {L::ESPAÑOL, L::Coins, "MONEDAS"},
    {L::ESPAÑOL, L::Distance, "DISTANCIA"},
    {L::ESPAÑOL, L::BuyHeart, "COMPRAR CORAZÓN!"},
    {L::ESPAÑOL, L::UseHeart, "USAR CORAZÓN?"},
    {L::ESPAÑOL, L::Quit, "¿DEJAR?"},
    {L::ESPAÑOL, L::Coin, "MONEDAS"},
    {L::ESPAÑOL, L::Buy, "COMPRAR"},
    {L::ESPAÑOL, L::Error, "¡ERROR!"},
    {L::ESPAÑOL, L::JumpInfo, "¡PRESIONE ESTE BOTÓN PARA SALTAR!"},
    {L::ESPAÑOL, L::TurboInfo, "¡PRESIONE ESTE BOTÓN PARA CORRER MÁS RÁPIDO!"},
    {L::ESPAÑOL, L::Advise, "PUEDE PASAR MÁS FÁCIL SALTANDO AQUÍ"},
    {L::ESPAÑOL, L::NinjaWarning, "¡POR TU BIEN NO TOQUES LOS NINJAS!"},
    {L::ESPAÑOL, L::Gra1, "¡Felicidades!"},
    {L::ESPAÑOL, L::Gra2, "Categoría abierta con éxito."},
    {L::ESPAÑOL, L::Gra3, "Recuerda que debes tener salud para jugar en este episodio."},
    {L::ESPAÑOL, L::TimetoFull, "Tiempo hasta que todas sus vidas estén ocupadas:"},
    {L::ESPAÑOL, L::TimetoFull2, "Minutos restantes"},
    {L::ESPAÑOL, L::Heartless1, "¡Te quedas sin vida!"},
    {L::ESPAÑOL, L::Heartless2, "Cómpralo o espera a que se llene"},
    {L::ESPAÑOL, L::BuyRoad,
     "No puedes jugar en esta categoría sin comprar al menos una carretera en la otra categoría."},
    {L::ESPAÑOL, L::Full, "Completo"},
    {L::ESPAÑOL, L::BeforeForget, "¡ANTES DE OLVIDAR!"},
    {L::ESPAÑOL, L::CoinGathered, "ORO COLECCIONADO"},
    {L::ESPAÑOL, L::RewardedCoin, "PREMIO DE NIVEL"},
    {L::ESPAÑOL, L::Adver, "¡Gana recompensas viendo anuncios!"},
    {L::ESPAÑOL, L::Watch, "Reloj"},
    {L::ESPAÑOL, L::YouWon, "¡Ganaste!"},
    {L::ESPAÑOL, L::Loading, "Cargando..."},
    {L::ESPAÑOL, L::BigWarn1, "¡Bienvenido!"},
    {L::ESPAÑOL, L::BigWarn2,
     "Hay algo que queremos que sepas. El contador de salud se activará una vez que abra la "
     "categoría de nivel. Si desea abrir la categoría de nivel rápidamente, puede comprar oro en "
     "la tienda u obtener oro viendo anuncios premiados."},
    // Row 4, РУССКИЙ.
    {L::РУССКИЙ, L::NewGame, "Новая игра"},
    {L::РУССКИЙ, L::Score, "счет"},
    {L::РУССКИЙ, L::Options, "опции"},
    {L::РУССКИЙ, L::Exit, "Выход"},
    {L::РУССКИЙ, L::Ok, "Ладно"},
    {L::РУССКИЙ, L::Record, "рекорд"},
    {L::РУССКИЙ, L::Music, "Музыка"},
    {L::РУССКИЙ, L::Sounds, "ЗВУКИ"},
    {L::РУССКИЙ, L::Language, "ЯЗЫК"},
    {L::РУССКИЙ, L::Unlock, "ОТКРЫТЫЙ"},
    {L::РУССКИЙ, L::Pause, "ПАУЗА"},
    {L::РУССКИЙ, L::Continue, "ПРОДОЛЖИТЬ"},
    {L::РУССКИЙ, L::Soon, "СКОРО..."},
    {L::РУССКИЙ, L::BuyCoins, "КУПИТЬ МОНЕТЫ"},
    {L::РУССКИЙ, L::Coins, "МОНЕТЫ"},
    {L::РУССКИЙ, L::Distance, "РАССТОЯНИЕ"},
    {L::РУССКИЙ, L::BuyHeart, "КУПИТЬ СЕРДЦЕ!"},
    {L::РУССКИЙ, L::UseHeart, "ИСПОЛЬЗОВАТЬ СЕРДЦЕ!"},
    {L::РУССКИЙ, L::Quit, "УВОЛИТЬСЯ?"},
    {L::РУССКИЙ, L::Coin, "МОНЕТЫ"},
    {L::РУССКИЙ, L::Buy, "КУПИТЬ"},
    {L::РУССКИЙ, L::Error, "ОШИБКА!"},
    {L::РУССКИЙ, L::JumpInfo, "НАЖМИТЕ ЭТУ КНОПКУ ДЛЯ Прыжка"},
    {L::РУССКИЙ, L::TurboInfo, "НАЖМИТЕ ЭТУ КНОПКУ, ЧТОБЫ БЫСТРО БЫТЬ"},
    {L::РУССКИЙ, L::Advise, "Вы можете добраться туда проще, прыгнув здесь"},
    {L::РУССКИЙ, L::NinjaWarning, "Не трогай ниндзя!"},
    {L::РУССКИЙ, L::Gra1, "Поздравляю!"},
    {L::РУССКИЙ, L::Gra2, "Категория открыта успешно."},
    {L::РУССКИЙ, L::Gra3, "Помните, что у вас должно быть здоровье, чтобы играть в этом эпизоде."},
    {L::РУССКИЙ, L::TimetoFull, "Время, пока все жизни не наполнятся:"},
    {L::РУССКИЙ, L::TimetoFull2, "Осталось минут"},
    {L::РУССКИЙ, L::Heartless1, "У тебя кончилась жизнь!"},
    {L::РУССКИЙ, L::Heartless2, "Купите или дождитесь заполнения"},
    {L::РУССКИЙ, L::BuyRoad,
     "Вы не можете играть в этой категории, не купив хотя бы одну дорогу из другой категории."},
    {L::РУССКИЙ, L::Full, "ПОЛНЫЙ"},
    {L::РУССКИЙ, L::BeforeForget, "Прежде чем забыть!"},
    {L::РУССКИЙ, L::CoinGathered, "СОБИРАЕМОЕ ЗОЛОТО"},
    {L::РУССКИЙ, L::RewardedCoin, "НАГРАДА УРОВНЯ"},
    {L::РУССКИЙ, L::Adver, "Смотрите рекламу и выигрывайте призы!"},
    {L::РУССКИЙ, L::Watch, "Смотреть"},
    {L::РУССКИЙ, L::YouWon, "Ты победил!"},
    {L::РУССКИЙ, L::Loading, "Загрузка..."},
    {L::РУССКИЙ, L::BigWarn1, "Добро пожаловать!"},
    {L::РУССКИЙ, L::BigWarn2,
     "Мы хотим, чтобы вы кое-что знали. Счетчик здоровья будет активирован, как только вы откроете "
     "категорию уровня. Если вы хотите быстро открыть категорию уровня, вы можете купить золото в "
     "магазине или получить золото, просмотрев отмеченную наградами рекламу."},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Cell. Without it a failure would show the struct as raw bytes. The enums print as numbers, so
// the German quit cell reads: language 2, word 18: "QUIT?".
void PrintTo(const Cell& cell, std::ostream* out) {
    *out << "language " << cell.lang << ", word " << cell.w << ": \"" << cell.text << '"';
}

// Holds no state; it exists to give TEST_P its parameter type and the suite its name.
class EveryCell : public ::testing::TestWithParam<Cell> {};

// Runs once for each entry of kCells, as a separate test, so one wrong cell doesn't hide the next.
TEST_P(EveryCell, ShowsItsTextExactly) {
    const Cell& cell = GetParam();
    // Goes through WordText rather than indexing the table, so the mapping from language and word
    // to a cell is checked along with the text. EXPECT_EQ compares two bare char pointers by
    // address, so the comparison by content depends on WordText returning a string type.
    EXPECT_EQ(game::i18n::WordText(cell.lang, cell.w), cell.text);
}

// ValuesIn takes the whole array, so a new entry in kCells becomes a test with no change here. The
// first argument is a prefix, giving full names such as
// WordTable/EveryCell.ShowsItsTextExactly/row2_word18, which a test filter can select.
INSTANTIATE_TEST_SUITE_P(WordTable, EveryCell, ::testing::ValuesIn(kCells), [](const auto& info) {
    // GoogleTest wants parameter names that are unique and made of ASCII letters, digits and
    // underscores. The texts have spaces, punctuation and other alphabets, and some occur twice,
    // so the name is built from the two numbers. The enums convert to int for to_string.
    return "row" + std::to_string(info.param.lang) + "_word" + std::to_string(info.param.w);
});

// Guards the list itself: EveryCell can check only the cells that have an entry, so a forgotten
// one would otherwise pass unnoticed.
TEST(WordTable, TheCasesCoverEveryCellOnce) {
    // Keyed by plain ints, to which both enums convert, so a pair identifies one cell whatever its
    // text.
    std::set<std::pair<int, int>> seen;
    // insert returns false in second when the pair is already there, so a repeated entry fails
    // here with its language and word.
    for (const Cell& cell : kCells)
        EXPECT_TRUE(seen.insert({cell.lang, cell.w}).second) << cell.lang << ", " << cell.w;
    // Counts distinct pairs, not entries. If one cell were missing and another listed twice,
    // kCells would still have 220 entries, but seen would hold 219 and the check would fail.
    EXPECT_EQ(seen.size(), game::i18n::wordTable.size());
}

// Fixes the flat layout as row * 44 + word, using samples from the first cell, two middle rows and
// the last cell. Code that indexes names directly depends on this order.
TEST(WordTable, CellsAreStoredRowByRow) {
    EXPECT_EQ(L::names[0], "YEN\u0130 OYUN");
    // This is index 58. If the table were stored word by word, with five languages side by side,
    // index 58 would instead hold word 11 of row 3, so this sample tells the two layouts apart.
    EXPECT_EQ(L::names[1 * 44 + 14], "COINS");
    // Index 106, in the third row.
    EXPECT_EQ(L::names[2 * 44 + 18], "QUIT?");
    // Index 219, the last of the 220 cells. The opening sentence is enough to identify it, since
    // EveryCell compares the full text.
    EXPECT_TRUE(L::names[4 * 44 + 43].starts_with("Мы хотим, чтобы вы кое-что знали."));
}

// Works on the static setLanguage alone, with no scene or engine, so it tests the fallback apart
// from the labels that use it.
TEST(SetCurrentLanguage, KeepsTheFiveLanguagesAndFallsBackToRowZeroForAnythingElse) {
    struct Case {
        // A plain int rather than the enum, because the interesting inputs lie outside the enum's
        // values.
        int val;
        L::language shown;
    };
    // The values 0 to 4 must come through unchanged. Then 5 and -1 probe the first step past
    // either end, where an off-by-one comparison would show, and the int extremes would expose a
    // check that does arithmetic on the value before testing its range.
    const Case cases[] = {{0, L::TÜRKÇE},  {1, L::ENGLISH},      {2, L::DEUTCH},
                          {3, L::ESPAÑOL}, {4, L::РУССКИЙ},      {5, L::TÜRKÇE},
                          {-1, L::TÜRKÇE}, {INT_MIN, L::TÜRKÇE}, {INT_MAX, L::TÜRKÇE}};
    for (const Case& c : cases) {
        // Puts a known language other than row 0 in place before each case. Otherwise a function
        // that ignored bad input would pass for 5, because the state would still hold whatever the
        // case before had left.
        L::SetCurrentLanguage(3);
        L::SetCurrentLanguage(c.val);
        // The input is added to the message because five of the nine cases expect the same row,
        // and the expected value alone wouldn't tell them apart.
        EXPECT_EQ(L::setLanguage, c.shown) << c.val;
    }
    // The loop ends on a fallback to row 0 only if the code under test is right, so the static
    // language is reset explicitly for the tests that follow.
    L::SetCurrentLanguage(0);
}

} // namespace

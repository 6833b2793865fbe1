#include "game/i18n/WordTable.h"

namespace game::i18n {

// Every cell is kept exactly as the game has always shown it, including the dotted capitals,
// the space before some exclamation marks and the cells that carry another language's wording:
// players know these texts, so they are not "corrected" here.
const WordTable wordTable{
    // TÜRKÇE
    "YENİ OYUN",                                      // NewGame
    "SKOR",                                           // Score
    "SEÇENEKLER",                                     // Options
    "ÇIK",                                            // Exit
    "TAMAM",                                          // Ok
    "REKOR",                                          // Record
    "MÜZİK",                                          // Music
    "SESLER",                                         // Sounds
    "DİL",                                            // Language
    "AÇ",                                             // Unlock
    "DURAKLAT",                                       // Pause
    "DEVAM ET",                                       // Continue
    "YAKINDA...",                                     // Soon
    "ALTIN SATIN AL!",                                // BuyCoins
    "ALTINLAR",                                       // Coins
    "MESAFE",                                         // Distance
    "CAN SATIN AL!",                                  // BuyHeart
    "CAN KULLAN?",                                    // UseHeart
    "ÇIK?",                                           // Quit
    "ALTIN",                                          // Coin
    "SATIN AL",                                       // Buy
    "HATA!",                                          // Error
    "ZIPLAMAK İSTEDİĞİNDE BU BUTONA BASMAYI UNUTMA!", // JumpInfo
    "HIZLANMAK İSTEDİĞİNDE BU BUTONA BASABİLİRSİN!",  // TurboInfo
    "BURAYA ZIPLAYARAK GEÇMEN DAHA KOLAY OLABİLİR",   // Advise
    "SAKIN NİNJALARI EZER GEÇERİM SANMA, İŞLER YOLUNDA GİTSİN İSTİYORSAN ONLARA DOKUNMA!", // NinjaWarning
    "Tebrikler!",                                                                          // Gra1
    "Kategori başarıyla açıldı.",                                                          // Gra2
    "Bu bölümde oynayabilmen için cana sahip olman gerektiğini unutma.",                   // Gra3
    "Tüm canlarının dolmasına kalan süre:",                              // TimetoFull
    "Dakika Kaldı",                                                      // TimetoFull2
    "Canın kalmamış!",                                                   // Heartless1
    "Satın al veya dolmasını bekle",                                     // Heartless2
    "Diğer kategoride en az bir yol açmadan bu kategoriyi oynayamazsın", // BuyRoad
    "DOLU",                                                              // Full
    "VE UNUTMADAN!",                                                     // BeforeForget
    "TOPLANAN ALTIN",                                                    // CoinGathered
    "SEVİYE ÖDÜLÜ",                                                      // RewardedCoin
    "Reklam İzleyerek Ödül Kazan !",                                     // Adver
    "İzle",                                                              // Watch
    "Kazandın!",                                                         // YouWon
    "Yükleniyor...",                                                     // Loading
    "Hoşgeldin!",                                                        // BigWarn1
    "Bilmeni istediğimiz birşey var. Can sayacı seviye kategorisini açtırmanla aktif olacaktır. "
    "Seviye kategorisini süratle açtırmak istiyorsan mağazadan altın satın alabilir veya ödüllü "
    "reklamları izleyerek altın elde edebilirsin.", // BigWarn2
    // ENGLISH
    "NEW GAME",                                                    // NewGame
    "SCORE",                                                       // Score
    "OPTIONS",                                                     // Options
    "EXIT",                                                        // Exit
    "OK",                                                          // Ok
    "RECORD",                                                      // Record
    "MUSIC",                                                       // Music
    "SOUNDS",                                                      // Sounds
    "LANGUAGE",                                                    // Language
    "UNLOCK",                                                      // Unlock
    "PAUSE",                                                       // Pause
    "CONTINUE",                                                    // Continue
    "SOON...",                                                     // Soon
    "BUY COINS!",                                                  // BuyCoins
    "COINS",                                                       // Coins
    "DISTANCE",                                                    // Distance
    "BUY HEART!",                                                  // BuyHeart
    "USE HEART?",                                                  // UseHeart
    "QUIT?",                                                       // Quit
    "COINS",                                                       // Coin
    "BUY",                                                         // Buy
    "ERROR!",                                                      // Error
    "PUSH THIS BUTTON TO JUMP!",                                   // JumpInfo
    "PUSH THIS BUTTON TO RUN FASTER!",                             // TurboInfo
    "YOU MAY PASS EASIER BY JUMPING OVER HERE",                    // Advise
    "FOR YOUR OWN GOOD DO NOT TOUCH THE NINJAS!",                  // NinjaWarning
    "Congratulations!",                                            // Gra1
    "Category opened successfully.",                               // Gra2
    "Remember that you must have health to play in this episode.", // Gra3
    "Time until all your lives are filled:",                       // TimetoFull
    "Minute Left",                                                 // TimetoFull2
    "You run out of life!",                                        // Heartless1
    "Buy it or wait for it to fill",                               // Heartless2
    "You cannot play this category without purchasing at least one road in the other category.", // BuyRoad
    "FULL",                          // Full
    "BEFORE FORGET!",                // BeforeForget
    "COLLECTED GOLD",                // CoinGathered
    "LEVEL REWARD",                  // RewardedCoin
    "Earn Rewards by Watching Ads!", // Adver
    "Watch",                         // Watch
    "You Won!",                      // YouWon
    "Loading...",                    // Loading
    "Welcome!",                      // BigWarn1
    "There is something we want you to know. The health counter will be activated once you open "
    "the level category. If you want to open the level category quickly, you can buy gold from the "
    "store or get gold by watching award-winning ads.", // BigWarn2
    // DEUTCH
    "NEUES SPIEL",                                                // NewGame
    "PARTITUR",                                                   // Score
    "OPTIONEN",                                                   // Options
    "AUSFAHRT",                                                   // Exit
    "OKAY",                                                       // Ok
    "REKORD",                                                     // Record
    "MUSIK",                                                      // Music
    "TÖNE",                                                       // Sounds
    "SPRACHE",                                                    // Language
    "FREISCHALTEN",                                               // Unlock
    "PAUSE",                                                      // Pause
    "FORTSETZEN",                                                 // Continue
    "BALD...",                                                    // Soon
    "KOOP MUNTEN!",                                               // BuyCoins
    "MUNTEN",                                                     // Coins
    "AFSTAND",                                                    // Distance
    "HERZ KAUFEN!",                                               // BuyHeart
    "BENUTZEN SIE HERZ?",                                         // UseHeart
    "QUIT?",                                                      // Quit
    "MUNTEN",                                                     // Coin
    "KAUFEN",                                                     // Buy
    "ERROR!",                                                     // Error
    "DRÜCKEN SIE DIESE TASTE, UM ZU SPRINGEN",                    // JumpInfo
    "DRÜCKEN SIE DIESE TASTE, UM SCHNELLER ZU LAUFEN",            // TurboInfo
    "SİE KÖNNEN EİNFACHER PASSİEREN, İNDEM SİE HİERHER SPRİNGEN", // Advise
    "BERÜHREN SİE NICHT DEN NINJA!",                              // NinjaWarning
    "Herzliche Glückwünsche!",                                    // Gra1
    "Kategorie erfolgreich geöffnet.",                            // Gra2
    "Denken Sie daran, dass Sie Gesundheit haben müssen, um in dieser Episode spielen zu können.", // Gra3
    "Zeit bis alle Leben gefüllt sind:",                 // TimetoFull
    "Minuten übrig",                                     // TimetoFull2
    "Du hast kein Leben mehr!",                          // Heartless1
    "Kaufen Sie es oder warten Sie, bis es gefüllt ist", // Heartless2
    "Sie können diese Kategorie nicht spielen, ohne mindestens eine Straße in der anderen "
    "Kategorie gekauft zu haben.",     // BuyRoad
    "VOLL",                            // Full
    "VOR DEM VERGESSEN!",              // BeforeForget
    "GESAMTES GOLD",                   // CoinGathered
    "LEVEL AWARD",                     // RewardedCoin
    "Anzeigen verdienen Belohnungen!", // Adver
    "Sehen",                           // Watch
    "Du hast gewonnen!",               // YouWon
    "Wird geladen...",                 // Loading
    "Herzlich willkommen!",            // BigWarn1
    "Wir möchten, dass Sie etwas wissen. Der Gesundheitszähler wird aktiviert, sobald Sie die "
    "Level-Kategorie öffnen. Wenn Sie die Level-Kategorie schnell öffnen möchten, können Sie Gold "
    "im Geschäft kaufen oder Gold erhalten, indem Sie preisgekrönte Anzeigen ansehen.", // BigWarn2
    // ESPAÑOL
    "NUEVO JUEGO",                                                 // NewGame
    "PUNTUACIÓN",                                                  // Score
    "OPCIONES",                                                    // Options
    "Salida",                                                      // Exit
    "OKAY",                                                        // Ok
    "GRABAR",                                                      // Record
    "MÚSICA",                                                      // Music
    "SONIDOS",                                                     // Sounds
    "IDIOMA",                                                      // Language
    "DESBLOQUEAR",                                                 // Unlock
    "PAUSA",                                                       // Pause
    "SEGUIR",                                                      // Continue
    "PRONTO...",                                                   // Soon
    "¡COMPRAR MONEDAS!",                                           // BuyCoins
    "MONEDAS",                                                     // Coins
    "DISTANCIA",                                                   // Distance
    "COMPRAR CORAZÓN!",                                            // BuyHeart
    "USAR CORAZÓN?",                                               // UseHeart
    "¿DEJAR?",                                                     // Quit
    "MONEDAS",                                                     // Coin
    "COMPRAR",                                                     // Buy
    "¡ERROR!",                                                     // Error
    "¡PRESIONE ESTE BOTÓN PARA SALTAR!",                           // JumpInfo
    "¡PRESIONE ESTE BOTÓN PARA CORRER MÁS RÁPIDO!",                // TurboInfo
    "PUEDE PASAR MÁS FÁCIL SALTANDO AQUÍ",                         // Advise
    "¡POR TU BIEN NO TOQUES LOS NINJAS!",                          // NinjaWarning
    "¡Felicidades!",                                               // Gra1
    "Categoría abierta con éxito.",                                // Gra2
    "Recuerda que debes tener salud para jugar en este episodio.", // Gra3
    "Tiempo hasta que todas sus vidas estén ocupadas:",            // TimetoFull
    "Minutos restantes",                                           // TimetoFull2
    "¡Te quedas sin vida!",                                        // Heartless1
    "Cómpralo o espera a que se llene",                            // Heartless2
    "No puedes jugar en esta categoría sin comprar al menos una carretera en la otra categoría.", // BuyRoad
    "Completo",                           // Full
    "¡ANTES DE OLVIDAR!",                 // BeforeForget
    "ORO COLECCIONADO",                   // CoinGathered
    "PREMIO DE NIVEL",                    // RewardedCoin
    "¡Gana recompensas viendo anuncios!", // Adver
    "Reloj",                              // Watch
    "¡Ganaste!",                          // YouWon
    "Cargando...",                        // Loading
    "¡Bienvenido!",                       // BigWarn1
    "Hay algo que queremos que sepas. El contador de salud se activará una vez que abra la "
    "categoría de nivel. Si desea abrir la categoría de nivel rápidamente, puede comprar oro en la "
    "tienda u obtener oro viendo anuncios premiados.", // BigWarn2
    // РУССКИЙ
    "Новая игра",                                                            // NewGame
    "счет",                                                                  // Score
    "опции",                                                                 // Options
    "Выход",                                                                 // Exit
    "Ладно",                                                                 // Ok
    "рекорд",                                                                // Record
    "Музыка",                                                                // Music
    "ЗВУКИ",                                                                 // Sounds
    "ЯЗЫК",                                                                  // Language
    "ОТКРЫТЫЙ",                                                              // Unlock
    "ПАУЗА",                                                                 // Pause
    "ПРОДОЛЖИТЬ",                                                            // Continue
    "СКОРО...",                                                              // Soon
    "КУПИТЬ МОНЕТЫ",                                                         // BuyCoins
    "МОНЕТЫ",                                                                // Coins
    "РАССТОЯНИЕ",                                                            // Distance
    "КУПИТЬ СЕРДЦЕ!",                                                        // BuyHeart
    "ИСПОЛЬЗОВАТЬ СЕРДЦЕ!",                                                  // UseHeart
    "УВОЛИТЬСЯ?",                                                            // Quit
    "МОНЕТЫ",                                                                // Coin
    "КУПИТЬ",                                                                // Buy
    "ОШИБКА!",                                                               // Error
    "НАЖМИТЕ ЭТУ КНОПКУ ДЛЯ Прыжка",                                         // JumpInfo
    "НАЖМИТЕ ЭТУ КНОПКУ, ЧТОБЫ БЫСТРО БЫТЬ",                                 // TurboInfo
    "Вы можете добраться туда проще, прыгнув здесь",                         // Advise
    "Не трогай ниндзя!",                                                     // NinjaWarning
    "Поздравляю!",                                                           // Gra1
    "Категория открыта успешно.",                                            // Gra2
    "Помните, что у вас должно быть здоровье, чтобы играть в этом эпизоде.", // Gra3
    "Время, пока все жизни не наполнятся:",                                  // TimetoFull
    "Осталось минут",                                                        // TimetoFull2
    "У тебя кончилась жизнь!",                                               // Heartless1
    "Купите или дождитесь заполнения",                                       // Heartless2
    "Вы не можете играть в этой категории, не купив хотя бы одну дорогу из другой категории.", // BuyRoad
    "ПОЛНЫЙ",                                // Full
    "Прежде чем забыть!",                    // BeforeForget
    "СОБИРАЕМОЕ ЗОЛОТО",                     // CoinGathered
    "НАГРАДА УРОВНЯ",                        // RewardedCoin
    "Смотрите рекламу и выигрывайте призы!", // Adver
    "Смотреть",                              // Watch
    "Ты победил!",                           // YouWon
    "Загрузка...",                           // Loading
    "Добро пожаловать!",                     // BigWarn1
    "Мы хотим, чтобы вы кое-что знали. Счетчик здоровья будет активирован, как только вы откроете "
    "категорию уровня. Если вы хотите быстро открыть категорию уровня, вы можете купить золото в "
    "магазине или получить золото, просмотрев отмеченную наградами рекламу.", // BigWarn2
};

} // namespace game::i18n

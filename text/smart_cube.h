// The words of following with a smart cube: the connect button, what the
// page says while it finds, loses and finds again the cube, a wrong turn and
// its mend, the checks of the cube's own state, and the line for browsers
// without Bluetooth. UTF-8; {1} to {3} are filled as text/fill.h tells.
#ifndef QARO_TEXT_SMART_CUBE_H_
#define QARO_TEXT_SMART_CUBE_H_

#include <string_view>

namespace qaro::text {

struct SmartCubeText {
  std::string_view key;
  std::string_view text;
};

inline constexpr SmartCubeText kSmartCubeTexts[] = {
    {"conecteaza", "Conectează un cub inteligent"},
    {"fara-bluetooth",
     "Acest browser nu poate folosi Bluetooth din pagini web, deci nu se poate lega de un cub inteligent: "
     "urmăriți mutările atingând ecranul (sau cu tasta Spațiu)."},
    {"caut", "Alegeți cubul în fereastra browserului…"},
    {"negasit",
     "Nu a fost găsit niciun cub inteligent. Porniți cubul (rotiți o față), țineți-l lângă dispozitiv și "
     "apăsați din nou „Conectează un cub inteligent”."},
    {"refuzat",
     "Browserul nu are voie să folosească Bluetooth. Permiteți Bluetooth pentru această pagină (și porniți "
     "Bluetooth pe dispozitiv), apoi încercați din nou."},
    {"oprit",
     "Bluetooth este oprit sau lipsește pe acest dispozitiv: porniți-l și apăsați din nou „Conectează un "
     "cub inteligent”."},
    {"conectat", "Conectat la {1}."},
    {"baterie", "Baterie: {1}%."},
    {"intrerupt", "Legătura cu cubul s-a întrerupt. Încerc să mă reconectez…"},
    {"reconectat", "Cubul s-a reconectat: continuăm de la aceeași mutare."},
    {"pierdut",
     "Cubul nu s-a mai putut reconecta. Apăsați „Conectează un cub inteligent” din nou, sau continuați "
     "atingând ecranul."},
    {"gresit", "Ați făcut {1} în loc de {2}: faceți {3}"},
    {"inapoi", "Cubul este din nou cum trebuie: continuăm."},
    {"alt-cub",
     "Cubul conectat nu este cubul introdus. Aduceți-l la cubul introdus, sau luați cubul conectat ca "
     "intrare."},
    {"citeste", "Citește cubul din cubul conectat"},
    {"nepotrivit",
     "Cubul din mână nu mai arată cum ar trebui după acest pas. Puteți rezolva de la starea lui reală."},
    {"rezolva-real", "Rezolvă de la starea reală a cubului"},
    {"mac-intrebare",
     "Acest cub cere adresa lui Bluetooth (MAC), de forma AB:12:CD:34:EF:56; o găsiți în aplicația "
     "cubului. Se ține minte în acest browser."},
    {"mac-gresit",
     "Datele cubului nu au niciun sens cu adresa MAC dată: adresa nu este a acestui cub. Verificați-o și "
     "introduceți-o din nou."},
    {"zgomot", "Cubul a trimis date fără sens; le-am lăsat deoparte."},
};

}  // namespace qaro::text

#endif  // QARO_TEXT_SMART_CUBE_H_

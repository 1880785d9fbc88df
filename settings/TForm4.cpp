#include "settings/TForm4.h"
// Placeholder until the settings window lands.
TForm4::TForm4(GameState&, CuePlayer&, Dialogs&, QWidget*) {}
TForm4::~TForm4() = default;
void TForm4::openWindow() {}
void TForm4::Button3Click() {}
void TForm4::Filtern(int) {}
void TForm4::ListeAnzeigen() {}
void TForm4::Wortwahl() {}
void TForm4::Button1Click() {}
void TForm4::Button2Click() {}

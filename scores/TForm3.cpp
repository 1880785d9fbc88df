#include "scores/TForm3.h"
// Placeholder until the high-score window lands.
TForm3::TForm3(GameState& state, CuePlayer& cues, QWidget* mainWindow)
    : state_(state), cues_(cues), mainWindow_(mainWindow) {}
void TForm3::FormCreate() {}
void TForm3::HS_Anzeigen() {}
void TForm3::Button1Click() {}
void TForm3::paintEvent(QPaintEvent*) {}
void TForm3::hideEvent(QHideEvent*) {}

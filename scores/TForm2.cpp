#include "scores/TForm2.h"
// Placeholder until the new-record dialog lands.
TForm2::TForm2(GameState& state, CuePlayer& cues, QWidget* mainWindow,
               std::function<QByteArray()> today)
    : state_(state), cues_(cues), mainWindow_(mainWindow), today_(std::move(today)) {}
void TForm2::Eintragen() {}
void TForm2::Freigabe() {}
void TForm2::Button1Click() {}
void TForm2::hideEvent(QHideEvent*) {}
QByteArray todayAsShortDate() { return {}; }

#pragma once

class KoppelingBron;
class QWidget;
class kzlClass_DocIni;
namespace platform {
class MessageSink;
}

// "Aanpassen" of the link lists: list 1000 in dialog 198, list 1001 in
// dialog 199 (which reads list 1000). The dialogs edit copies; only OK makes
// the edited copy the settings' list, so Cancel keeps the links as they
// were. True on OK.
bool BewerkKoppelingLijst(QWidget* ouder, KoppelingBron& bron, platform::MessageSink* meldingen,
                          int code, kzlClass_DocIni& instellingen);

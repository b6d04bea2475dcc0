#pragma once

#include <QObject>
#include <filesystem>
#include <string>

#include "platform/message_sink.h"

// Opens help pages and documents with the desktop's opener without waiting
// for it. When the opener cannot be started, or ends saying it could not
// open the file (no program for it), a box tells the user.
class BureaubladOpener : public QObject {
public:
    // The sink is borrowed for the opener's life.
    BureaubladOpener(platform::MessageSink& meldingen, QObject* parent = nullptr);

    void Open(const std::filesystem::path& bestand);

private:
    void Meld(const std::string& bestand, const std::string& fout);

    platform::MessageSink& m_Meldingen;
};

/*
 * Starts the desktop's open command for a file as a separate process and returns at once. The
 * outcome arrives later through the process's signals, which report a failure in a message box and
 * clean the process up.
 */
#include "talvenor/shell/app/bureaublad_opener.h"

#include <QFile>
#include <QProcess>

#include "platform/paths.h"
#include "platform/process.h"

BureaubladOpener::BureaubladOpener(platform::MessageSink& meldingen, QObject* parent)
    : QObject(parent), m_Meldingen(meldingen) {}

void BureaubladOpener::Open(const std::filesystem::path& bestand) {
    const platform::Command opdracht = platform::openerCommand(bestand);
    // Each call gets a process of its own, so several files can be opened at once. The opener is
    // its parent and deletes any that are left.
    auto* proces = new QProcess(this);
    proces->setProgram(QFile::decodeName(QByteArray::fromStdString(opdracht.program)));
    QStringList argumenten;
    for (const std::string& argument : opdracht.arguments)
        argumenten << QFile::decodeName(QByteArray::fromStdString(argument));
    proces->setArguments(argumenten);
    proces->setProcessChannelMode(QProcess::ForwardedChannels);
    const std::string naam = platform::toPathText(bestand.filename());
    connect(proces, &QProcess::errorOccurred, this,
            [this, proces, naam, programma = opdracht.program](QProcess::ProcessError fout) {
                // Only a failed start is handled here, because no finished signal follows it.
                // After a crash finished does come, and deletes the process there.
                if (fout != QProcess::FailedToStart)
                    return;
                Meld(naam, "het programma " + programma + " kon niet gestart worden");
                proces->deleteLater();
            });
    connect(proces, &QProcess::finished, this,
            [this, proces, naam](int code, QProcess::ExitStatus einde) {
                // The exit code means something only after a normal exit, so a crashed opener
                // shows no box.
                if (einde == QProcess::NormalExit && code != 0)
                    Meld(naam, "het bureaublad heeft geen programma dat het opent");
                proces->deleteLater();
            });
    proces->start();
}

void BureaubladOpener::Meld(const std::string& bestand, const std::string& fout) {
    m_Meldingen.show("Kan " + bestand + " niet openen: " + fout + ".", "Talvenor",
                     platform::Buttons::Ok, platform::Icon::Error);
}

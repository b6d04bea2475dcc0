#pragma once

#include "platform/atomic_file.h"

#include <memory>
#include <string>
#include <string_view>

namespace delvo3 {

// Writes a text file line by line, lines ending in CR LF. With a key every
// line is enciphered and the marker is written first. The file replaces its
// target when it is closed (or the writer destroyed), never half-written.
class cSchrijfBestand {
public:
    cSchrijfBestand(std::string pad, std::string sleutel, std::string marker);
    cSchrijfBestand(const cSchrijfBestand&) = delete;
    cSchrijfBestand& operator=(const cSchrijfBestand&) = delete;
    // Finishes the file without the pending text.
    ~cSchrijfBestand();

    // Share flags are accepted for the callers' sake; Linux has no share modes.
    // False when the file cannot be written (a read-only file, a missing folder).
    bool Open(int shareFlags = 0);
    bool IsOpen() const { return m_bestand != nullptr; }
    // Writes every complete line of the pending text and this text; the rest
    // stays pending. 0 when not open.
    int Write(std::string_view tekst);
    void WriteLine(std::string_view regel, bool regelEinde);
    // Writes the pending text as a last line without line end and finishes the
    // file; false when the file could not be written.
    bool Close();

    const std::string& GetPad() const { return m_sPad; }
    // The system's error number of the last failure to write; 0 when none
    // or none was given.
    int GetFout() const { return m_nFout; }

private:
    bool Flush();
    bool Finish();

    std::string m_sPad;
    std::unique_ptr<platform::AtomicFile> m_bestand;
    std::string m_sMarker;
    std::string m_sSleutel;
    std::string m_sWachtend;
    std::string m_sBuffer;
    bool m_bFout = false;
    int m_nFout = 0;
};

} // namespace delvo3

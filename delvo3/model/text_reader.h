#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace delvo3 {

class cSchrijfBestand;

// Share flags of the data files. Linux has no share modes: they are accepted
// and have no effect.
inline constexpr int kShareCompatible = 0;
inline constexpr int kShareExclusive = 16;
inline constexpr int kShareDenyWrite = 32;

// Reads a text file character by character and scans it for bracketed tags.
// A line is delivered without its line end (LF, with exactly one CR before it
// removed); every line but the first is preceded by "\n", and the file ends in
// one more "\n". With a key, a file whose first line deciphers to the marker is
// deciphered line by line and the marker line is skipped.
class cLeesBestand {
public:
    cLeesBestand(std::string pad, std::string sleutel, std::string marker, bool behoudStuurtekens);
    cLeesBestand(const cLeesBestand&) = delete;
    cLeesBestand& operator=(const cLeesBestand&) = delete;
    ~cLeesBestand();

    bool Open() { return OpenShared(kShareCompatible); }
    bool OpenShared(int shareFlags);
    bool IsOpen() const { return m_bOpen; }
    bool IsEOF() const;
    char GetChar();
    // True when the tag is met before the stop tag and the end of the file.
    // A stop tag that is met is consumed; "[]" in practice means no stop.
    bool FindTag(const std::string& tag, const std::string& stopTag);
    // The text up to and including the terminator; characters below 32 are
    // dropped unless control characters are kept (the terminator too).
    std::string ReadUntil(char terminator);
    // Copies this file's bytes onto the writer's path; closes both.
    bool CopyTo(cSchrijfBestand& schrijver);
    void Close();

    bool IsVersleuteld() const { return m_bVersleuteld; }

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    bool ReadLine();

    std::string m_sPad;
    std::unique_ptr<std::FILE, FileCloser> m_bestand;
    bool m_bBehoudStuurtekens;
    bool m_bOpen = false;
    bool m_bEinde = false;
    std::string m_sRegel;
    std::size_t m_nPositie = 0;
    bool m_bEersteRegelGehad = false;
    bool m_bVersleuteld = false;
    std::string m_sMarker;
    std::string m_sSleutel;
};

} // namespace delvo3

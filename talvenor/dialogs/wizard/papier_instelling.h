#pragma once

#include <cstdint>
#include <optional>
#include <string>

class kzlClass_DocIni;

// The paper page's values and how they are read from and written into the
// template settings. Sizes in mm, scales as N of 1:N.
struct PapierInstelling {
    static constexpr int geenKeuze = -1;
    static constexpr int eigenFormaat = 0;
    static constexpr int printer = 1;
    static constexpr int vanSchaal = 2;

    int keuze = geenKeuze;
    int breedte = 297;
    int hoogte = 210;
    int xSchaal = 25000;
    int ySchaal = 200;
};

// The own size from the printable size (codes 1, 2).
void LeesEigenFormaat(const kzlClass_DocIni& instellingen, PapierInstelling& papier);
// The scales from codes 602 and 604.
void LeesSchaal(const kzlClass_DocIni& instellingen, PapierInstelling& papier);
// Why the values of the choice cannot be stored, or nothing: a size or a
// scale must be greater than 0.
std::optional<std::string> PapierFout(const PapierInstelling& papier);
// Writes the choice: the own size as printable and paper size with outer
// margins 0, the scales, or only the printer choice (its sizes came with
// the page set-up). No choice writes nothing. False, writing nothing, when
// PapierFout refuses the values.
bool BewaarPapier(kzlClass_DocIni& instellingen, const PapierInstelling& papier);

// What the page set-up returned, in 1/100 mm.
struct PaginaInstelling {
    std::int32_t papierBreedte = 0;
    std::int32_t papierHoogte = 0;
    std::int32_t links = 0;
    std::int32_t rechts = 0;
    std::int32_t boven = 0;
    std::int32_t onder = 0;
    // The printer's printable area; absent when no printer could be asked.
    std::optional<std::int32_t> bedrukbaarBreedte;
    std::optional<std::int32_t> bedrukbaarHoogte;
};

// A printer's printable area of a paper, in 1/100 mm.
struct BedrukbaarGebied {
    std::int32_t breedte = 0;
    std::int32_t hoogte = 0;
};

// The page set-up's starting values: paper and margins of the source
// settings. The stored margins lie within the printable area; given the
// printer's printable area of that paper, each margin grows by half the
// unprintable part, which a confirmed page set-up takes off again.
PaginaInstelling PaginaVoorstel(const kzlClass_DocIni& bron,
                                std::optional<BedrukbaarGebied> gebied = std::nullopt);
// Writes a confirmed page set-up: with the printable area the printable size
// becomes codes 1 and 2, the paper codes 3 and 4, and each margin shrinks
// by half the unprintable part (never below 0); without it the paper becomes
// codes 1 and 2 and codes 3 and 4 keep the source's values.
void BewaarPaginaInstelling(kzlClass_DocIni& instellingen, const kzlClass_DocIni& bron,
                            const PaginaInstelling& pagina);

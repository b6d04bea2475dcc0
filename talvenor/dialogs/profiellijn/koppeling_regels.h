#pragma once

#include <string>
#include <vector>

// The lines of a profile template's link lists: list 1000 "definition TAB
// interpretation", list 1001 "interpretation TAB legend TAB width". Names
// in them compare without regard to case, as the database compares them.

// The part before the first TAB (the whole line without one) and the part after it.
std::string KoppelingVoor(const std::string& regel);
std::string KoppelingNa(const std::string& regel);
bool NamenGelijk(const std::string& a, const std::string& b);

// One row of the column list of the legend links.
struct KolomRij {
    std::string interpretatie;
    std::string legenda;
    std::string definitie;
    // Empty: the interpretation's own column width, which the line then leaves out.
    std::string breedte;
    std::string Regel() const {
        return interpretatie + "\t" + legenda + (breedte.empty() ? "" : "\t" + breedte);
    }
};

// The legend links whose interpretation list 1000 links to a definition,
// rows of one definition together in the order of their lines; the others
// are dropped.
std::vector<KolomRij> KolomRijen(const std::vector<std::string>& rorudozKoppelingen,
                                 const std::vector<std::string>& koppelingen);

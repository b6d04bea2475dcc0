#pragma once

#include "plugins/columns/analog/analoge_kolom_weergave.h"
#include "plugins/columns/analog/kolom_data_dialoog.h"

#include <QDialog>

#include <map>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// Dialog 204 "Kolom data instellen ...": the curves of an analog column one
// at a time, with their values and their scaling, orientation, point
// connection, scale display, step, scale font, auxiliary lines and
// visibility. Changes of each curve are kept while another curve is shown
// and applied on OK; Annuleren or the close box drops them all.
class dlg_KolomDataInstellen : public QDialog {
public:
    static constexpr const char* caption = "Kolom data instellen ...";
    static constexpr int widthUnits = 347;
    static constexpr int heightUnits = 406;
    // Control ids.
    static constexpr int okId = 1;
    static constexpr int annulerenId = 2;
    static constexpr int linksId = 207;
    static constexpr int rechtsId = 208;
    static constexpr int schaalId = 209;
    static constexpr int curvesId = 220;
    static constexpr int overgangId = 233;
    static constexpr int halverwegeId = 234;
    static constexpr int blokvormId = 235;
    static constexpr int berekenenId = 236;
    static constexpr int forcerenId = 237;
    static constexpr int waardenId = 238;
    static constexpr int buitenId = 239;
    static constexpr int factorId = 241;
    static constexpr int relatiefId = 242;
    static constexpr int absoluutId = 243;
    static constexpr int beginId = 245;
    static constexpr int bovenId = 247;
    static constexpr int onderId = 248;
    static constexpr int verbergSchaalId = 249;
    static constexpr int stapId = 250;
    static constexpr int fontId = 252;
    static constexpr int voorbeeldId = 253;
    static constexpr int hulplijnenId = 254;
    static constexpr int verbergenId = 258;
    static constexpr int kopId = 270;

    explicit dlg_KolomDataInstellen(kzlClass_AnalogeKolomWeergave& kolom,
                                    QWidget* parent = nullptr);

    void accept() override;
    // A control by id, for tests.
    QWidget* Control(int id) const;
    // Chooses a curve by its position in the list.
    void KiesCurve(int positie);

private:
    void Toon(const kolom_data_dialoog::CurveStaat& staat);
    kolom_data_dialoog::CurveStaat Staat() const;
    // Keeps the shown curve's controls when they were changed.
    void OnthoudWijzigingen();
    void ToonVoorbeeld();
    void SchaalWeergaveGekozen();
    void KiesFont();
    void Gewijzigd();

    std::vector<kzlClass_AnalogeReeks*> m_Curves;
    kzlClass_AnalogeReeks* m_pHuidig = nullptr;
    // The controls of each changed curve, applied on OK.
    std::map<const kzlClass_AnalogeReeks*, kolom_data_dialoog::CurveStaat> m_Wijzigingen;
    bool m_bGewijzigd = false;
    bool m_bVullen = false;
    platform::LogicalFont m_Font;

    QListWidget* m_CurveLijst;
    QLineEdit* m_Kop;
    QListWidget* m_Waarden;
    QRadioButton* m_Links;
    QRadioButton* m_Rechts;
    QRadioButton* m_Verbinding[3];
    QRadioButton* m_Berekenen;
    QRadioButton* m_Forceren;
    QLineEdit* m_Begin;
    QLabel* m_Eenheden[3];
    QRadioButton* m_Relatief;
    QRadioButton* m_Absoluut;
    QComboBox* m_Schaal;
    QLineEdit* m_Factor;
    QCheckBox* m_Buiten;
    QRadioButton* m_Weergave[3];
    QLineEdit* m_Stap;
    QPushButton* m_FontKnop;
    QLabel* m_Voorbeeld;
    QCheckBox* m_Hulplijnen;
    QCheckBox* m_Verbergen;
};

// Shows the dialog modally when the process has a user interface, then
// refreshes the column without rereading its data.
void ToonKolomDataInstellen(kzlClass_AnalogeKolomWeergave& kolom);

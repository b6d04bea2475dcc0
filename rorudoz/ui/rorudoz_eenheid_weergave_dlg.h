#pragma once

#include "rorudoz/ui/own_signature.h"
#include "rorudoz/ui/property_dialog.h"

class ColourButton;
class IdComboBox;
class PatternPreview;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class kzlClass_RorudozEenheidWeergaveTabel;

// The dialog of one unit of a legend and its display pattern: a key of a
// display-pattern component, or an own signature the program draws.
class CRorudozEenheidWeergaveDlg : public PropertyDialog {
    Q_OBJECT
public:
    explicit CRorudozEenheidWeergaveDlg(const LegendaContext& context, QWidget* parent = nullptr);

    void Eigenschappen(long rorudozID, long criteriumeenheidID, long databaseIndex);
    // What the insert gave (above 0 when a row was written); 0 when cancelled.
    long Toevoegen(long rorudozID, long criteriumeenheidID);
    bool Wijzigen(long rorudozID, long criteriumeenheidID, long databaseIndex);
    int Verwijderen(long rorudozID, long criteriumeenheidID);

    // The signature as the controls hold it.
    OwnSignature Signature() const;
    bool IsOwnSignature() const;
    void ChooseOwnSignature(bool own);
    // Fills the key list for the chosen component.
    void FillKeys();
    int OrientationID() const { return orientation_; }

    IdComboBox* rorudoz_;
    IdComboBox* eenheid_;
    QRadioButton* component_;
    QRadioButton* own_;
    IdComboBox* progId_;
    IdComboBox* key_;
    QComboBox* lineType_;
    QSpinBox* lineWidth_;
    ColourButton* lineColour_;
    QLineEdit* text_;
    QPushButton* font_;
    ColourButton* textColour_;
    QComboBox* brush_;
    ColourButton* backgroundColour_;
    PatternPreview* preview_;

protected:
    void Prepare() override;
    void MakeReadOnly() override;
    bool Write() override;

private:
    bool Load(long rorudozID, long criteriumeenheidID, long databaseIndex);
    void ShowSignature(const OwnSignature& signature);
    void EnableSignatureControls();
    void UpdatePreview();
    void ChooseFont();
    bool WriteOwnSignature(long rorudozID, long criteriumeenheidID);

    kzlClass_RorudozEenheidWeergaveTabel& table_;
    long rorudozID_ = 0;
    long criteriumeenheidID_ = 0;
    long activexID_ = 0;
    long weergavepatroonID_ = 0;
    long ownPatternID_ = 0;
    long result_ = 0;
    int orientation_ = -1;
    platform::LogicalFont fontChoice_;
    QGroupBox* componentGroup_;
    QGroupBox* ownGroup_;
    QGroupBox* textGroup_;
    QGroupBox* areaGroup_;
};

#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QComboBox;

// Dialog 132 "Schaal instellen...": the view's scale as a percentage or a
// fit mode. It starts with the scale given in and closes with OK only on a
// scale the view can show: 5 % to 5000 % or a fit mode.
class CScaleDialog : public QDialog {
public:
    static constexpr int resourceId = 132;
    static constexpr int schaalId = 1017;
    static constexpr int okId = 1;
    static constexpr int cancelId = 2;

    // The list of the combo box, in its order.
    static const std::vector<std::string>& Keuzes();
    // The text the combo box starts with for a scale mode.
    static std::string BeginTekst(std::int32_t modus);
    // The scale mode of a text; none for a text that names no usable scale.
    static std::optional<std::int32_t> LeesSchaal(const std::string& tekst);

    explicit CScaleDialog(QWidget* parent = nullptr);

    // 1 after OK, 2 after a cancel.
    int DoModal();
    void OnInitDialog();
    void OnOK();
    QComboBox& GetSchaalBox() const { return *m_pSchaal; }

    // Given in and returned.
    std::int32_t m_nSchaal = 100;

protected:
    void accept() override { OnOK(); }

private:
    QComboBox* m_pSchaal = nullptr;
};

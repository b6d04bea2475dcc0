#pragma once

#include <QDialog>
#include <cstddef>
#include <string>
#include <vector>

#include "rorudoz/ui/legenda_context.h"

class QFormLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The dialog of one row of a legend table: shown read-only, for a new row
// or for a change, checked and written through the table object. A check
// that fails, or a write that fails, keeps the dialog open with what the
// user typed.
class PropertyDialog : public QDialog {
    Q_OBJECT
public:
    enum Mode { Idle = 0, View = 1, NewRow = 2, NewWithParent = 3, ChangeRow = 4, DeleteRow = 5 };

    Mode GetMode() const { return mode_; }
    // The OK button: closes in view mode, else writes and closes on success.
    // Text the program database cannot hold is refused before anything is
    // written.
    void accept() override;

protected:
    PropertyDialog(const LegendaContext& context, const std::string& titlePrefix, QWidget* parent);

    // Runs the dialog in the mode; the mode is Idle again afterwards. True
    // when it ended with OK.
    bool Run(Mode mode);
    // Fills the controls for the mode (called before showing).
    virtual void Prepare() = 0;
    // View mode: nothing can be changed.
    virtual void MakeReadOnly() = 0;
    // Checks and writes the row; false keeps the dialog open.
    virtual bool Write() = 0;

    // True for "."; else the check message.
    bool Passes(const std::string& codeList) const;
    // False with the message when the write gave no success.
    bool Written(bool succeeded) const;
    // True, with the reason as a warning, for a reason that is not empty.
    bool Refuses(const std::string& reason) const;
    // Asks the check and deletes; the delete's result. A refused delete says
    // the table's reason when it gives one.
    template <class Check, class Remove, class Reason>
    int DeleteRowWith(Check check, Remove remove, Reason refusal) {
        mode_ = DeleteRow;
        int result = 0;
        if (check() != ".") {
            const std::string reason = refusal();
            context_.Say(reason.empty() ? std::string(legenda_texts::deleteRefused) : reason,
                         platform::Buttons::Ok, platform::Icon::Warning);
        } else {
            result = remove();
        }
        mode_ = Idle;
        return result;
    }
    template <class Check, class Remove> int DeleteRowWith(Check check, Remove remove) {
        return DeleteRowWith(check, remove, [] { return std::string(); });
    }

    // What a name column holds.
    static constexpr std::size_t kNaamLetters = 100;

    // Keeps a field within the letters its column holds (typing beyond them
    // is refused); a longer text, as read, is refused at OK with the field
    // named.
    void LimitLetters(QLineEdit& field, std::string name, std::size_t letters);

    QFormLayout& Form() const { return *form_; }
    QVBoxLayout& Body() const { return *body_; }

    const LegendaContext& context_;
    // The database the row was read from.
    long databaseIndex_ = 1;

private:
    struct LimitedField {
        QLineEdit* field;
        std::string name;
        std::size_t letters;
    };
    // True, after saying which, when a field holds more letters than its column.
    bool FieldTooLong() const;

    Mode mode_ = Idle;
    std::vector<LimitedField> limited_;
    std::string titlePrefix_;
    QVBoxLayout* body_ = nullptr;
    QFormLayout* form_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

#pragma once

#include <QObject>
#include <functional>

class QAction;

// Context help (Shift+F1): the cursor becomes a question mark until the user
// picks a menu command or clicks a window. The pick is not carried out: the
// command, or null for a click elsewhere, is handed over for its help page.
// Escape ends the mode without help.
class ContextHelp : public QObject {
public:
    using Keuze = std::function<void(QAction* commando)>;

    explicit ContextHelp(Keuze keuze, QObject* parent = nullptr);
    ~ContextHelp() override;

    void Start();
    bool IsActief() const { return m_bActief; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Stop();
    // Ends the mode and the open menus, then hands the pick over.
    void Kies(QAction* commando);

    Keuze m_Keuze;
    bool m_bActief = false;
};

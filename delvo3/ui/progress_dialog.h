#pragma once

#include <QDialog>

#include <stop_token>

class QLabel;
class QProgressBar;

namespace delvo3 {

// The splash shown while Delvo3 starts, a frameless window with the program's
// pictures, "Bezig met laden..." and a bar. It steps towards a total and
// hides itself when it gets there. Step may be called from any thread: the
// window's part always runs on the thread that owns the window.
class cVoortgangDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDC_PROGRESS = 1065;

    cVoortgangDlg();

    // Total n + 1, position 1; shows the window when asked.
    void Start(int stappen, bool tonen);
    // Shows and centres the window with the bar at 0.
    void Show();
    void Step();
    // Paints the window at once.
    void Refresh();
    // The text above the bar.
    void SetActie(const QString& tekst);
    void SetPositie(int positie);

    int GetTotal() const { return m_nTotaal; }
    int GetPosition() const { return m_nPositie; }
    QProgressBar* Bar() const { return m_pBalk; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QProgressBar* m_pBalk;
    QLabel* m_pActie;
    int m_nTotaal = 0;
    int m_nPositie = 0;
    // Set when the window system has put the shown window on screen.
    bool m_bOpScherm = false;
};

// The splash's own thread at start-up: ten steps 100 ms apart, the last of
// which hides the splash. Ends early when asked to stop.
void SplashProgressThread(std::stop_token stop, cVoortgangDlg* splash);

} // namespace delvo3

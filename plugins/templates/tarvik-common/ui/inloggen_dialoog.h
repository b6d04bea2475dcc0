#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "plugins/templates/tarvik-common/tarvik_keuzes.h"
#include "plugins/templates/tarvik-common/tarvik_login.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class MessageSink;
}

// The login dialog "Inloggen": user name, password (never shown) and the
// data source from the sorted list of ODBC data sources with its
// description. Login tests the login and closes only when it connects;
// otherwise it says why and stays open.
class dlg_Inloggen : public QDialog {
public:
    using LoginTest = std::function<bool(const TarvikLogin&, std::string*)>;

    static constexpr int templateId = 129;
    static constexpr int gebruikerId = 1002;
    static constexpr int wachtwoordId = 1003;
    static constexpr int bronId = 1004;
    static constexpr int omschrijvingId = 220;
    static constexpr int loginId = 1005;

    dlg_Inloggen(const TarvikLogin& login, std::vector<TarvikBron> bronnen, LoginTest test,
                 platform::MessageSink& meldingen, QWidget* parent = nullptr);

    // The login as the controls hold it.
    TarvikLogin GetLogin() const;

private:
    void BronGekozen();
    void Inloggen();

    std::vector<TarvikBron> m_Bronnen;
    LoginTest m_Test;
    platform::MessageSink& m_Meldingen;
    QLineEdit* m_pGebruiker;
    QLineEdit* m_pWachtwoord;
    QComboBox* m_pBron;
    QLabel* m_pOmschrijving;
    QPushButton* m_pLogin;
};

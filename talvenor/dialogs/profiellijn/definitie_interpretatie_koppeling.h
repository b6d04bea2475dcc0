#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "platform/message_sink.h"

class KoppelingBron;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// Dialog 198 "Datadefinitie / datainterpretatie koppelingen aanpassen":
// edits list 1000 of a profile template, the links of data definitions to
// data interpretations. It works on its own copy of the list and hands it
// to the caller's list only on OK.
class dlg_DefinitieInterpretatieKoppeling : public QDialog {
public:
    static constexpr int resourceId = 198;
    static constexpr int definitiesId = 1153;
    static constexpr int interpretatiesId = 1156;
    static constexpr int definitieOmschrijvingId = 1167;
    static constexpr int interpretatieOmschrijvingId = 1164;
    static constexpr int koppelId = 1166;
    static constexpr int ontkoppelId = 1162;
    static constexpr int koppelingenId = 1168;

    explicit dlg_DefinitieInterpretatieKoppeling(QWidget* parent = nullptr);

    void SetBron(KoppelingBron* bron) { m_pBron = bron; }
    // List 1000 of the caller; written back on OK.
    void SetKoppelingen(std::vector<std::string>* koppelingen) { m_pKoppelingen = koppelingen; }
    // A message box over the dialog when none.
    void SetMeldingen(platform::MessageSink* meldingen) { m_pMeldingen = meldingen; }

    // 1 after OK, 2 after a cancel.
    int DoModal();
    void OnInitDialog();
    void OnKiesDefinitie();
    void OnKiesInterpretatie();
    void OnKoppel();
    void OnOntkoppel();
    void OnOK();

    QListWidget& GetDefinities() const { return *m_pDefinities; }
    QListWidget& GetInterpretaties() const { return *m_pInterpretaties; }
    QTreeWidget& GetKoppelLijst() const { return *m_pKoppelLijst; }
    QPushButton& GetKoppel() const { return *m_pKoppel; }
    QPushButton& GetOntkoppel() const { return *m_pOntkoppel; }
    QPlainTextEdit& GetOmschrijving(int id) const;
    const std::vector<std::string>& GetLijst() const { return m_Lijst; }

protected:
    void accept() override { OnOK(); }

private:
    void VulKoppelLijst();
    void WerkKoppelBij();

    KoppelingBron* m_pBron = nullptr;
    std::vector<std::string>* m_pKoppelingen = nullptr;
    platform::MessageSink* m_pMeldingen = nullptr;
    std::vector<std::string> m_Lijst;
    std::string m_Definitie;
    std::string m_Interpretatie;
    QListWidget* m_pDefinities = nullptr;
    QListWidget* m_pInterpretaties = nullptr;
    QPlainTextEdit* m_pDefinitieOmschrijving = nullptr;
    QPlainTextEdit* m_pInterpretatieOmschrijving = nullptr;
    QPushButton* m_pKoppel = nullptr;
    QPushButton* m_pOntkoppel = nullptr;
    QTreeWidget* m_pKoppelLijst = nullptr;
};

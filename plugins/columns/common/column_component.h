/*
 * Adapts one Display object to the column contract, so that a column plug-in supplies only its
 * display class and its texts. Drawing, selection and pattern calls pass straight through; setObj
 * and getObj first handle the tags whose state lives here and hand the others to the display. Some
 * questions take several calls: the host sets the points and the target window, sends the question
 * tag through setObj, and then fetches the result with getObj's lastAnswer.
 */
#pragma once

#include "framework/contracts/kolom_weergave_interface.h"
#include "framework/framework_messages.h"
#include "plugins/columns/common/column_cells.h"
#include "plugins/columns/common/column_display.h"

#include <cstdint>
#include <optional>
#include <string>

// What a column component answers about itself.
struct KolomComponentTeksten {
    std::string naam;         // getObj 444
    std::string over;         // getObj 333
    std::string instellingen; // getObj 2000
    std::int32_t soort;       // getObj 555
    // The stored width of tags 4 and 4001; none for a column without one.
    std::optional<std::int32_t> breedte;
};

// The shell every column plug-in shares: it keeps the hit-test points, the
// last answer and the stored width, answers the texts, and forwards every
// method and every other tag to its one display object.
template <class Display> class KolomComponent : public IKolomWeergave {
public:
    // m_Breedte reads the member m_Teksten, not the parameter, which has been moved from. This
    // relies on m_Teksten being declared first.
    explicit KolomComponent(KolomComponentTeksten teksten)
        : m_Teksten(std::move(teksten)), m_Breedte(m_Teksten.breedte) {}

    void setBoundRect(const platform::Rect& rect) override { m_Display.SetBoundRect(rect); }
    void Move(const platform::Size& offset) override { m_Display.Move(offset); }
    void Serialize(platform::Archive& archive) override { m_Display.Serialize(archive); }
    void Draw(platform::DeviceContext* dc, const SelectionList* selection) override {
        m_Display.Draw(dc, selection);
    }
    void DefineSelectionState(const SelectionList* selection) override {
        m_Display.DefineSelectionState(selection);
    }
    void ExecuteSelectionActions(platform::DeviceContext* dc) override {
        m_Display.ExecuteSelectionActions(dc);
    }
    void AttachGlobalPatern(kzlClass_WeergavePatroon* pattern) override {
        m_Display.AttachGlobalPatern(pattern);
    }
    // Detaching is attaching null, so the display must accept a null pattern.
    void DettachGlobalPatern() override { m_Display.AttachGlobalPatern(nullptr); }
    void setPaternToGlobal() override { m_Display.setPaternToGlobal(); }
    void getPatern(kzlClass_WeergavePatroon*) override {}
    void getBoundRect(std::int32_t, platform::DeviceContext*, platform::Rect*) override {}

    // Tags that end in return stop here; those that break also reach the display's SetObj. A new
    // tag with state of its own has to choose between the two.
    void setObj(ContractTag tag, void* object) override {
        namespace set_tag = kolom_weergave::set_tag;
        switch (tag) {
        case set_tag::width:
        case set_tag::widthSetting:
            // A column built without a width ignores both width tags, and its display does not
            // hear of them either.
            if (!m_Breedte)
                return;
            // Both tags fill the same stored width, each read through its own type; a null object
            // stores the type's default. The break below then passes the tag on, so the display
            // can follow the new width.
            m_Breedte = tag == set_tag::width ? kolom_cell::Value<set_tag::width>(object)
                                              : kolom_cell::Value<set_tag::widthSetting>(object);
            break;
        case set_tag::parameters:
            return;
        case set_tag::firstPoint:
            m_EerstePunt = Punt(kolom_cell::Object<set_tag::firstPoint>(object));
            return;
        case set_tag::secondPoint:
            m_TweedePunt = Punt(kolom_cell::Object<set_tag::secondPoint>(object));
            return;
        case set_tag::targetWindow:
            m_pDoel = kolom_cell::Object<set_tag::targetWindow>(object);
            return;
        case set_tag::contextMenu:
            // Uses the points and window from earlier setObj calls, which stay in force for later
            // menus until they are set again.
            m_LaatsteAntwoord = m_Display.ContextMenu(m_EerstePunt.x, m_EerstePunt.y,
                                                      m_TweedePunt.x, m_TweedePunt.y, m_pDoel);
            return;
        case set_tag::drawsColumnData:
            // Shares m_LaatsteAntwoord with the context menu, so the caller must fetch an answer
            // before asking the next question: a menu answer of 5 followed by this tag reads back
            // as 0 or 1.
            m_LaatsteAntwoord =
                m_Display.ToontKolomData(kolom_cell::Object<set_tag::drawsColumnData>(object)) ? 1
                                                                                               : 0;
            return;
        case set_tag::dxfOff:
        case set_tag::dxfOn:
            // One call serves both tags: dxfOn gives true, dxfOff gives false.
            m_Display.SetDXF(tag == set_tag::dxfOn);
            return;
        case set_tag::suppressDrawing:
        case set_tag::allowDrawing:
            m_Display.SetTekenenOnderdrukt(tag == set_tag::suppressDrawing);
            return;
        default:
            break;
        }
        m_Display.SetObj(tag, object);
    }

    // Text answers are pointers to strings owned by this component, so they must not be used after
    // it is destroyed.
    void getObj(ContractTag tag, void* cell) override {
        namespace get_tag = kolom_weergave::get_tag;
        if (!cell)
            return;
        switch (tag) {
        case get_tag::lastAnswer:
            kolom_cell::Write<get_tag::lastAnswer>(cell, m_LaatsteAntwoord);
            return;
        case get_tag::width:
            // Without a stored width the cell keeps what the caller had in it, so a caller should
            // initialise it first.
            if (m_Breedte)
                kolom_cell::Write<get_tag::width>(cell, *m_Breedte);
            return;
        case get_tag::aboutText:
            kolom_cell::Write<get_tag::aboutText>(cell, &m_Teksten.over);
            return;
        case get_tag::name:
            kolom_cell::Write<get_tag::name>(cell, &m_Teksten.naam);
            return;
        case get_tag::kind:
            kolom_cell::Write<get_tag::kind>(cell, m_Teksten.soort);
            return;
        case get_tag::description:
            // The text is kept in a member because the cell receives its address; a local would be
            // gone on return. The next request for the description overwrites it.
            m_Omschrijving = m_Display.GetOmschrijving();
            kolom_cell::Write<get_tag::description>(cell, &m_Omschrijving);
            return;
        case get_tag::objectList:
            kolom_cell::Write<get_tag::objectList>(cell, m_Display.GetObjectList());
            return;
        case get_tag::settingsTable:
            kolom_cell::Write<get_tag::settingsTable>(cell, &m_Teksten.instellingen);
            return;
        case get_tag::extraSettings:
            kolom_cell::Write<get_tag::extraSettings>(cell, &m_TweedeInstellingen);
            return;
        default:
            // The display's false for an unknown tag is dropped, so the caller can't tell from
            // this call that nothing was answered.
            m_Display.GetObj(tag, cell);
        }
    }

    void setName(const std::string&) override {
        ShowFrameworkMessage(m_Display.GetFrameworkServices(),
                             "QRS/XYV: De SetName functie functioneert niet!\nNiet gebruiken dus!");
    }
    std::string getName() override {
        ShowFrameworkMessage(m_Display.GetFrameworkServices(),
                             "QRS/XYV: De GetName functie functioneert niet!\nNiet gebruiken dus!");
        return {};
    }

    Display& GetDisplay() { return m_Display; }

private:
    // Reads two consecutive numbers, x then y, so a non-null pointer must lead to at least two;
    // null gives a default point.
    static platform::Point Punt(const std::int32_t* xy) {
        if (!xy)
            return {};
        return {xy[0], xy[1]};
    }

    const KolomComponentTeksten m_Teksten;
    const std::string m_TweedeInstellingen;
    std::string m_Omschrijving;
    std::optional<std::int32_t> m_Breedte;
    platform::Point m_EerstePunt;
    platform::Point m_TweedePunt;
    // Borrowed from the host and not deleted here.
    QWidget* m_pDoel = nullptr;
    std::int32_t m_LaatsteAntwoord = 0;
    // Declared last, so it is built after the other members and destroyed before them.
    Display m_Display;
};

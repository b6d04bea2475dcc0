#pragma once

#include "delvo3/model/data_file.h"
#include "delvo3/model/record_key_index.h"
#include "delvo3/model/xml_read_plan.h"

#include "platform/message_sink.h"
#include "platform/xml/document.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace delvo3 {

class cKenmerk;
class cKenmerkSet;
class cKolom;
class cKolomGroepKenmerken;
class cLaagKenmerken;
class VoortgangStappen;

// A key in single quotes for free text (value type 6), else unchanged.
std::string sQuoteWaarde(const std::string& waarde, int type);
// The parts of a composite key; empty parts between commas are kept.
void sSplitSleutel(const std::string& tekst, std::vector<std::string>& delen);

// A data file kept as an XML document. The document has no layout of its own:
// the description method's XPaths say where records, keys and values stand.
// The whole document stays in memory from loading until destruction. Status 1
// tells that a load failed (the user has seen why).
class cXMLBestand : public cBestand {
public:
    cXMLBestand(std::string bestandsNaam, cBeschrijvingsMethode* methode, std::string templatePad,
                platform::MessageSink& meldingen);
    ~cXMLBestand() override;

    // Writes the work copy (name + ".WERK") from the document; the previous
    // one is kept as ".WERK.BAK" meanwhile.
    bool SaveWorkFile() override;
    // Loads the document and builds every record from it; always 0, the
    // status tells. A loaded work copy takes the name of its data file.
    int Load() override;
    int Save() override;
    // Adds, deletes or re-keys the record node named by the composite key
    // (borehole, group name, column, layer joined by ","); the new key is the
    // record's own. DOM failures throw platform::xml::Error.
    void ChangeEvent(std::uint32_t type, const std::string& sleutel,
                     const std::string& nieuweSleutel) override;

    // The record node a composite key names, its key node and the key's value
    // type (-1 without key node); none found leaves them as they were.
    void FindKeyNode(const std::string& sleutel, platform::xml::Node& record,
                     platform::xml::Node& sleutelNode, int& type) const;

    // Writes the records into the document, puts the binding comment in
    // place and writes the document to the file; 1 when written, 0 (after a
    // box) when not. Saving to anything but a work copy clears the changed flag.
    int SaveToFile(const std::string& naam);
    // The same; without melden a failure shows no box.
    int SaveToFile(const std::string& naam, bool melden);

    // A new file's document: the template, unless the document was loaded
    // or has records (a box when the template cannot be read).
    void BeginMetTemplate();
    // Writes the records into the document without saving it, so that the
    // document holds what the window shows. DOM failures throw
    // platform::xml::Error.
    void WerkDocumentBij();

    // Reads the binding comment only, from the head of the file, without
    // loading the document; always 0.
    int LoadFile();
    std::string GetBeschrijvingsMethodeNaam() const { return m_sBeschrijvingsMethodeNaam; }
    // 1 with the name when the document's second top-level node is the
    // binding comment; 0, the name untouched, otherwise.
    int ReadBeschrijvingsMethodeNaam(std::string& naam) const;
    // 1 when a value may be written at the XPath. With report, an XPath that
    // ends in neither "text()" nor an attribute step is shown to the user.
    int CheckXPath(const std::string& xpath, int report) const;

    // The node machinery with which the document is changed. An XPath is
    // walked step by step from the context node, so a leading "/" does not
    // lead to the root. DOM failures throw platform::xml::Error.

    // The node at the end of the XPath, made where missing; with createNew a
    // new node at every step unless the step asks for "position()=1" only.
    // The context node for an empty XPath.
    platform::xml::Node BuildXPath(const platform::xml::Node& context, const std::string& xpath,
                                   int createNew);
    // A new record node at the record XPath, reusing the parents that exist;
    // none when the node made is not an element.
    platform::xml::Node CreateRecordNode(const platform::xml::Node& ouder,
                                         const std::string& xpath);
    // Brings the nodes along the XPath to the front of their siblings, in
    // their own order (an attribute first among the attributes); with
    // predicatesOnly only the nodes the predicates name.
    void MoveToFront(const platform::xml::Node& context, const std::string& xpath,
                     int predicatesOnly);
    // Sets, makes or deletes the node of one value. Deleting removes the
    // elements left empty by it, up to but not including the record node.
    void WriteNodeWaarde(const platform::xml::Node& record, platform::xml::Node node,
                         const std::string& waarde, const std::string& xpath, int createNew);
    // Puts the record nodes in key order behind the other children; nothing
    // moves when they are in order already.
    void SortRecordNodes(const platform::xml::Node& ouder, const std::string& recordXPath,
                         const std::string& sleutelXPath, bool numeriek);

    platform::xml::Document& GetDocument() { return m_Document; }

    // The dates the file held without one of their parts, as reading filled
    // them in ("'B1': DAT=01/01/2004"), as long as their borehole still holds
    // them so.
    std::vector<std::string> GetOnvolledigeDatums() const;
    // The same dates of one borehole as pairs: " CODE=value" as the records
    // hold it and as the file holds it, each missing part written as its
    // placeholder (dd/mm/2004, dd/mm/jjjj-07:30), of the same length.
    std::vector<std::pair<std::string, std::string>>
    GetOnvolledigeWeergave(const std::string& boring) const;

private:
    // False (status 1, user told) when the file could not be parsed.
    bool LaadDocument(const platform::xml::LoadProgress& voortgang);
    void MeldNietIngelezen(const platform::xml::ParseError& fout);
    // Runs a reading step; a DOM failure or any other error ends it with a
    // box and status 1, keeping what was read before.
    template <class Stap> void Lees(Stap stap);

    // The second half of a load's steps.
    void ReadBoringen(const platform::xml::Node& document, cBeschrijvingsMethode* methode,
                      VoortgangStappen& stappen);
    void ReadKolomGroepen(const platform::xml::Node& boringNode, cKolomGroepKenmerken* definitie,
                          cBoring* boring, LeesPlan& plan);
    void ReadKolommen(const platform::xml::Node& groepNode, cKolomGroepKenmerken* definitie,
                      cKolomGroep* groep, LeesPlan& plan);
    void ReadLagen(const platform::xml::Node& kolomNode, cLaagKenmerken* laagSet, cKolom* kolom,
                   LeesPlan& plan);
    // The header data of a record node: every attribute of the reading.
    std::string ReadRecordKopGegevens(const platform::xml::Node& node, const SetLezing& set);
    // Appends the attribute's part, after a blank, to the text when the part
    // is not empty.
    // The names are those of the node's children.
    void ReadKopGegevens(const platform::xml::Node& node, const platform::xml::ChildNames& namen,
                         const KenmerkLezing& kenmerk, std::string& tekst);
    void ReadKenmerkWaarde(const platform::xml::Node& node, const platform::xml::ChildNames& namen,
                           const KenmerkLezing& kenmerk, std::string& deel);

    // The writer: every record's texts into the record nodes already in the
    // document, walking from the last definition to the first so that moves
    // to the front leave the method's order. A record node without an
    // in-memory record is left as it is.
    void WriteBoringen(const platform::xml::Node& document, cBeschrijvingsMethode* methode,
                       VoortgangStappen& stappen);
    void WriteKolomGroepen(const platform::xml::Node& boringNode, cKolomGroepKenmerken* definitie,
                           cBoring* boring);
    void WriteKolommen(const platform::xml::Node& groepNode, cKolomGroepKenmerken* definitie,
                       cKolomGroep* groep, bool eersteGroepNode);
    void WriteLagen(const platform::xml::Node& kolomNode, cLaagKenmerken* laagSet, cKolom* kolom);
    void WriteKopGegevens(const platform::xml::Node& record, const cKenmerk& kenmerk,
                          const std::string& tekst);
    void WriteKenmerkWaarde(const platform::xml::Node& record, const cKenmerk& kenmerk,
                            const std::string& tekst);
    // The borehole record nodes with the key, from the last to the first.
    platform::xml::NodeList BoringNodes(const std::string& sleutel) const;
    platform::xml::NodeList BoringNodesVan(const std::string& sleutel) const;
    void HerindexeerBoringen(const platform::xml::NodeList& boringen);
    // The layer record nodes of a column node by key text, built at the first
    // lookup in the column after a load or save.
    RecordKeyIndex& LaagIndex(const platform::xml::Node& kolom,
                              const cLaagKenmerken& laagSet) const;
    // CreateRecordNode for records made one after another: with a last step
    // that is one plain name, the node goes straight behind the record node
    // made before under the same parent, where CreateRecordNode would put it,
    // as long as nothing else changed that parent's children in between. No
    // search of the parent's children, so adding stays linear.
    platform::xml::Node CreateVolgendeRecordNode(const platform::xml::Node& ouder,
                                                 const std::string& xpath);
    void AddKey(const std::string& sleutel);
    void DeleteKey(const std::string& sleutel);
    void ChangeKey(const std::string& sleutel, const std::string& nieuweSleutel);

    // Removes the element and its ancestors while they are empty, up to but
    // not including the record node.
    void VerwijderLegeElementen(platform::xml::Node element, const platform::xml::Node& record);

    platform::xml::Document m_Document;
    // Built at the first key change after a load or save, kept up to date by
    // the key changes.
    mutable RecordKeyIndex m_BoringIndex;
    mutable std::unordered_map<const void*, RecordKeyIndex> m_LaagIndexen;
    // Per parent of record nodes its first child and its last record node as
    // the record node made last left them: the record nodes then lead the
    // children. Forgotten at every load, save and delete.
    struct RecordPlek {
        platform::xml::Node eersteKind;
        platform::xml::Node laatsteRecord;
    };
    std::unordered_map<const void*, RecordPlek> m_RecordPlekken;
    std::string m_sTemplatePad;
    std::string m_sBeschrijvingsMethodeNaam;
    // The dates read without one of their parts: the borehole's key and
    // " CODE=value" as read.
    struct OnvolledigeDatum {
        std::string boring;
        std::string waarde;
        std::string zoalsGelezen;
    };
    std::vector<OnvolledigeDatum> m_OnvolledigeDatums;
    std::string m_sLeesBoring;
    // The lists every value and group read of a load selects into, so that
    // reading a value makes no list of its own.
    platform::xml::NodeList m_WaardeNodes;
    platform::xml::NodeList m_GroepNodes;
    platform::MessageSink& m_Meldingen;
};

} // namespace delvo3

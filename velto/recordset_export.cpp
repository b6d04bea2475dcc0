/*
 * Turns the remaining rows of a recordset into one string: an HTML table, XML, separated text or a
 * filter form. The row exporters share one pattern: write the opening, loop until IsEOF with
 * MoveNext, write the closing. This uses up the rows, so a second export of the same recordset
 * starts at its end unless it is repositioned. Cells are read by index, which leaves the column
 * cursor alone, and pass through the escaping helper of the format: HTMLEscape, xmlText or
 * delimited.
 */
#include "velto/recordset_export.h"

#include <cctype>

#include "velto/recordset.h"

namespace {

// Item i of a list whose items each end with a TAB; empty when missing.
std::string listItem(const std::string& list, long index) {
    // Skips one TAB per preceding item. In "Id\tNaam\t" item 1 starts at 3 and its TAB is at 7, so
    // 4 characters, "Naam", are returned.
    size_t start = 0;
    for (long item = 0; item < index; ++item) {
        size_t tab = list.find('\t', start);
        if (tab == std::string::npos)
            return "";
        start = tab + 1;
    }
    size_t tab = list.find('\t', start);
    // The closing TAB is required: in "Id\tNaam" item 1 counts as missing and gives the empty
    // text.
    return tab == std::string::npos ? "" : list.substr(start, tab - start);
}

// The list replaces the column names as a whole. When it is shorter than the row, the columns
// beyond it get an empty caption, not their own name.
std::string caption(kzlClass_Recordset* recordset, const std::string& captions, long column) {
    return captions.empty() ? recordset->GetMemberName(column) : listItem(captions, column);
}

// "&", "<" and ">" as entities, and the quotes too where the text may stand
// inside an attribute.
std::string escapeMarkup(const std::string& text, bool quotes) {
    // Working character by character into a new string keeps the "&" of an entity just written
    // from being escaped again.
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += quotes ? "&quot;" : "\"";
            break;
        case '\'':
            // The numeric form is used because HTML 4 does not define the named entity for the
            // apostrophe.
            out += quotes ? "&#39;" : "'";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The cast to unsigned matters: where char is signed, bytes from 0x80 up, such as those of UTF-8
// letters, would compare as negative and be dropped. Quotes stay as they are, since the result
// stands between tags and not in an attribute.
std::string xmlText(const std::string& text) {
    std::string kept;
    for (char c : text) {
        // Other control characters cannot be written in XML 1.0.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r')
            kept += c;
    }
    return escapeMarkup(kept, false);
}

// A column name as an element name: letters, digits, "_", "-" and ".", not
// starting with a digit, "-" or ".".
std::string xmlName(const std::string& name) {
    // Works per byte, so "Order no. 2" becomes "Order_no._2", "2nd" becomes "_2nd" and an empty
    // name "_". Different columns can end up with the same element name: "a b" and "a_b" both give
    // "a_b".
    std::string out;
    for (char c : name) {
        const bool plain =
            std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
        out += plain ? c : '_';
    }
    if (out.empty() || std::isdigit(static_cast<unsigned char>(out[0])) || out[0] == '-' ||
        out[0] == '.')
        out = "_" + out;
    return out;
}

std::string delimited(const std::string& text, const std::string& separator) {
    // The test for an empty separator is needed because find reports an empty text at position 0,
    // which would put every value in quotes. With ";" the value a"b becomes "a""b", while a,b
    // stays bare.
    const bool quote = (!separator.empty() && text.find(separator) != std::string::npos) ||
                       text.find_first_of("\"\r\n") != std::string::npos;
    if (!quote)
        return text;
    std::string out = "\"";
    for (char c : text)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

} // namespace

// Escapes the quotes as well, so one function serves both cell content and the attribute values
// written below.
std::string HTMLEscape(const std::string& text) {
    return escapeMarkup(text, true);
}

std::string RecordSetToHTMLTable(kzlClass_Recordset* recordset, const std::string& captions,
                                 const std::string& widths, int header,
                                 const std::string& tableColour, long borderWidth,
                                 const std::string& headerColour) {
    // Written before the recordset is looked at, so a null one still gives a complete, empty
    // table.
    std::string text = "<TABLE BGCOLOR = " + tableColour +
                       " BORDER = " + std::to_string(borderWidth) + " RULES = COLS>\n";
    if (recordset) {
        // Read once for the header and all rows; the column layout must not change while the rows
        // are walked.
        const long columns = recordset->GetAantalMembers();
        if (header) {
            text += "<TR>\n";
            for (long column = 0; column < columns; ++column) {
                // A column without an item in the list gets no WIDTH at all, leaving its size to
                // the browser.
                const std::string width = widths.empty() ? "" : listItem(widths, column);
                text += "<TD BGCOLOR = " + headerColour;
                if (!width.empty())
                    text += " WIDTH = " + width;
                text += "><B>" + HTMLEscape(caption(recordset, captions, column)) + "</B></TD>\n";
            }
            text += "</TR>\n";
        }
        for (; !recordset->IsEOF(); recordset->MoveNext()) {
            text += "<TR>\n";
            for (long column = 0; column < columns; ++column)
                text += "<TD>" + HTMLEscape(recordset->GetMember(column)) + "</TD>\n";
            text += "</TR>\n";
        }
    }
    return text + "</TABLE>\n";
}

// Sets each record out vertically, one table row per column, with a ruled row after each record.
// The table therefore has two columns with captions and one without, however many columns the
// query has.
std::string RecordSetToHTMLRecords(kzlClass_Recordset* recordset, const std::string& captions,
                                   const std::string& widths, int withCaptions,
                                   const std::string& tableColour, long borderWidth) {
    std::string text =
        "<TABLE BGCOLOR = " + tableColour + " BORDER = " + std::to_string(borderWidth) + ">\n";
    if (recordset) {
        // A row of height 0 carries the widths. Unlike in RecordSetToHTMLTable, the items belong
        // to the table's columns and not the query's: item 0 is the caption column and item 1 the
        // value column, or item 0 the value column when there are no captions.
        if (!widths.empty()) {
            text += "<TR>\n<TD WIDTH = " + listItem(widths, 0) + " HEIGHT = 0></TD>\n";
            if (withCaptions)
                text += "<TD WIDTH = " + listItem(widths, 1) + " HEIGHT = 0></TD>\n";
            text += "</TR>\n";
        }
        const long columns = recordset->GetAantalMembers();
        for (; !recordset->IsEOF(); recordset->MoveNext()) {
            for (long column = 0; column < columns; ++column) {
                text += "<TR>\n";
                if (withCaptions)
                    text += "<TD><B>" + HTMLEscape(caption(recordset, captions, column)) +
                            "</B></TD>\n";
                text += "<TD>" + HTMLEscape(recordset->GetMember(column)) + "</TD>\n</TR>\n";
            }
            text += "<TR><TD COLSPAN=2><HR\\></TD></TR>\n";
        }
    }
    return text + "</TABLE>\n";
}

std::string RecordSetToXML(kzlClass_Recordset* recordset) {
    std::string text = "<?xml version='1.0'?>\n<recordset>\n";
    if (recordset) {
        const long columns = recordset->GetAantalMembers();
        for (; !recordset->IsEOF(); recordset->MoveNext()) {
            text += "\t<record>\n";
            for (long column = 0; column < columns; ++column) {
                // One variable feeds both the opening and the closing tag, so the two match
                // whatever xmlName changed.
                const std::string name = xmlName(recordset->GetMemberName(column));
                text += "\t\t<" + name + ">" + xmlText(recordset->GetMember(column)) + "</" + name +
                        ">\n";
            }
            text += "\t</record>\n";
        }
    }
    return text + "</recordset>\n";
}

std::string RecordSetToDelimetered(kzlClass_Recordset* recordset, const std::string& title,
                                   const std::string& fieldSeparator,
                                   const std::string& lineSeparator) {
    // The title line ends in "\n" whatever lineSeparator is, and an empty title still leaves an
    // empty first line, so the column names are on the second line.
    std::string text = title + "\n";
    if (!recordset)
        return text;
    const long columns = recordset->GetAantalMembers();
    // The separator goes before each name but the first, so no line ends in one: "Id;Naam". The
    // rows below follow the same rule and so line up with the names.
    for (long column = 0; column < columns; ++column)
        text += (column ? fieldSeparator : "") +
                delimited(recordset->GetMemberName(column), fieldSeparator);
    text += lineSeparator;
    for (; !recordset->IsEOF(); recordset->MoveNext()) {
        for (long column = 0; column < columns; ++column)
            text += (column ? fieldSeparator : "") +
                    delimited(recordset->GetMember(column), fieldSeparator);
        text += lineSeparator;
    }
    return text;
}

std::string RecordSetToTabDelimetered(kzlClass_Recordset* recordset, const std::string& title) {
    return RecordSetToDelimetered(recordset, title, "\t", "\n");
}

// With ";" as separator, a number written with a decimal comma such as 1,5 needs no quotes.
std::string RecordSetToCSV(kzlClass_Recordset* recordset, const std::string& title) {
    return RecordSetToDelimetered(recordset, title, ";", "\n");
}

// Writes a script and the form that calls it. The name is built into the function names, so forms
// with different names can share a page. A choice first hides the elements of the shown class and
// then shows the one with the chosen id. The script compares the whole className, so an element
// that also carries another class is not found. The prefix is put directly before "document" and
// needs its own dot, as in "parent.".
std::string RecordSetToDHTMLFilterComboBox(kzlClass_Recordset* recordset,
                                           const std::string& shownClass,
                                           const std::string& hiddenClass, const std::string& name,
                                           const std::string& documentPrefix) {
    const std::string& N = name;
    const std::string& P = documentPrefix;
    const std::string& S = shownClass;
    const std::string& H = hiddenClass;
    std::string text =
        "<SCRIPT>\n// Functie voor het verbergen van alle eenheden\nfunction hideAll" + N +
        "()\n{\n\tvar coll = " + P +
        "document.all;\n\tfor (i=0; i<coll.length; i++)\n\t\tif (coll[i].className == '" + S +
        "')\n\t\t\tcoll[i].className = '" + H +
        "';\n}\n\n// Functie voor het tonen van alle eenheden\nfunction showAll" + N +
        "()\n{\n\tvar coll = " + P +
        "document.all;\n\tfor (i=0; i<coll.length; i++)\n\t\tif (coll[i].className == '" + H +
        "')\n\t\t\tcoll[i].className = '" + S +
        "';\n}\n\n// Functie voor het tonen van de geselecteerde eenheid\nfunction filterOp" + N +
        "(pComboBox)\n{\n\tif (pComboBox.value == '---')\n\t\tshowAll" + N +
        "();\t//Laat standaard alles zien\n\telse\n\t{ // Tenzij een filter is "
        "geselecteerd...\n\t\thideAll" +
        N + "();\n\t\tvar e;\n\t\te = " + P +
        "document.all(pComboBox.value);\t//Zoek het item met het id dat overeenkomt met de "
        "geselecteerde waarde uit de combobox\n\t\te.className='" +
        S + "';\t//En laat deze zien\n\t}\n}\n</SCRIPT>\n";
    text += "<FORM NAME=frm" + N + " id=frm" + N + ">\n";
    text += "<SELECT NAME=" + N + " id=" + N + " onchange=filterOp" + N + "(this);>\n";
    // This value must stay equal to the '---' that the script tests for, or choosing it would look
    // for an element with that id instead of showing all.
    text += "<OPTION SELECTED VALUE=--->---\n";
    if (recordset) {
        for (; !recordset->IsEOF(); recordset->MoveNext())
            text += "<OPTION VALUE=\"" + HTMLEscape(recordset->GetMember(1)) + "\">" +
                    HTMLEscape(recordset->GetMember(0)) + "\n";
    }
    return text + "</SELECT>\n</FORM>";
}

// The script hides the button while printing, so that it does not appear on paper. Function name
// and id are fixed, so a page can hold one such button.
std::string DHTMLPrintButton(const std::string& caption) {
    return "<SCRIPT>\nfunction printDocument()\n{\n var e;\n e = "
           "document.all(\"printButton\");\n e.style.display=\"none\"; /*Verberg de "
           "printknop...*/\n print(); /*Print...*/\n e.style.display=\"block\"; /*En haal de "
           "printknop terug*/\n}\n</SCRIPT><FORM><INPUT id=printButton "
           "onclick=\"printDocument();\" TYPE=\"button\" VALUE=\"" +
           HTMLEscape(caption) + "\"></FORM>";
}

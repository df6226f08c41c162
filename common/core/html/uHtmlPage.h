#pragma once

// A self-contained HTML page for the roads and worksheets of both programs: one style sheet inline,
// no script, no link outside the page. The markup keeps to what Qt's rich text renders (tables
// with cell borders, block and inline styles, page-break-before), so that one page serves a
// browser, a printer and a QTextBrowser; the print rules (A4 margins, a page break before each
// section but the first, tables that do not split a row) only add to that.
//
// Every text that goes in is escaped by the page; Raw is for markup that the page made itself.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kt::html {

// The text with &, <, >, " and ' written as entities.
std::string Escaped(std::string_view text);

// A whole sentence with %1 to %9 replaced by the values, in any order, so that the sentence
// stays one unit for a translator.
std::string Arg(std::string_view sentence, std::initializer_list<std::string_view> values);

// One cell of a table: text, a number in the monospace font that may wrap anywhere, or a blank
// for a student to fill in (as wide as the number it stands for, so that it fits the answer).
struct Cell {
    enum class Kind { Text, Number, Blank };
    std::string text;
    Kind kind = Kind::Text;

    static Cell Plain(std::string text) { return {std::move(text), Kind::Text}; }
    static Cell Number(std::string text) { return {std::move(text), Kind::Number}; }
    static Cell Blank(std::string answer) { return {std::move(answer), Kind::Blank}; }
    // A number, or its blank when the student must compute it.
    static Cell NumberOrBlank(std::string text, bool blank) {
        return blank ? Blank(std::move(text)) : Number(std::move(text));
    }
};

class HtmlPage {
public:
    // language: the page's lang attribute ("id", "en").
    HtmlPage(std::string_view title, std::string_view language);

    // A section with its heading; every section but the first starts a printed page.
    void Section(std::string_view heading);
    // A heading inside a section, kept on one printed page with what follows.
    void Subheading(std::string_view heading);
    void Paragraph(std::string_view text);
    // "label: value" with the value in the monospace font, wrapping anywhere.
    void Value(std::string_view label, const Cell& value);
    // Lines of a text shown as they are (the first lines of a document).
    void Quote(const std::vector<std::string>& lines);
    void Table(const std::vector<std::string>& headings,
               const std::vector<std::vector<Cell>>& rows);
    // Rows of bits ('0', '1', or '_' for a bit the student fills in; blanks between bytes are
    // left out), one cell a bit, each row with its label; a byte boundary is drawn thicker. Four
    // bytes a line, the rows of the same bytes together.
    void Bits(const std::vector<std::pair<std::string, std::string>>& labelledBits);
    void Raw(std::string_view markup);

    std::string Text() const;

private:
    static std::string CellMarkup(const Cell& cell);

    std::string title_;
    std::string language_;
    std::string body_;
    bool inSection_ = false;
    int sections_ = 0;
};

} // namespace kt::html

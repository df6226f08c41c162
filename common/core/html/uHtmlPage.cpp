#include "uHtmlPage.h"

#include <algorithm>

namespace kt::html {
namespace {

constexpr std::size_t BitsPerLine = 32;

// Qt's rich text reads the border, padding and font rules of this sheet and the
// page-break-before of a section; a browser reads all of it. Numbers wrap anywhere in both: Qt
// wraps a word wider than the line where it must, a browser by word-break.
constexpr std::string_view StyleSheet = R"(
body { font-family: sans-serif; font-size: 10pt; color: #000000; background-color: #ffffff; }
h1 { font-size: 16pt; margin: 0 0 6pt 0; }
h2 { font-size: 13pt; margin: 12pt 0 4pt 0; }
h3 { font-size: 11pt; margin: 8pt 0 3pt 0; }
p { margin: 3pt 0 3pt 0; }
.num { font-family: monospace; word-break: break-all; overflow-wrap: anywhere; }
.blank { font-family: monospace; color: #ffffff; border-bottom: 1px solid #000000; }
.quote { font-family: monospace; white-space: pre-wrap; word-break: break-all;
  background-color: #f0f0f0; margin: 3pt 0 3pt 12pt; }
table.steps { border-collapse: collapse; margin: 4pt 0 6pt 0; max-width: 100%; }
table.steps th, table.steps td { border: 1px solid #808080; padding: 2pt 4pt; text-align: left;
  vertical-align: top; }
table.steps th { background-color: #e8e8e8; }
table.bits { border-collapse: collapse; margin: 4pt 0 6pt 0; }
table.bits td { border: 1px solid #808080; font-family: monospace; padding: 1pt 2pt;
  text-align: center; }
table.bits td.label { border: none; font-family: sans-serif; text-align: left; padding-right: 6pt; }
table.bits td.one { background-color: #d0d0d0; }
table.bits td.byte { border-left: 2px solid #000000; }
section.next { page-break-before: always; }
@page { size: A4; margin: 15mm; }
@media print {
  body { font-size: 9pt; }
  section.next { break-before: page; page-break-before: always; }
  tr, h2, h3 { break-inside: avoid; page-break-inside: avoid; }
  h2, h3 { break-after: avoid; page-break-after: avoid; }
  table.steps { width: 100%; table-layout: fixed; }
  .blank { color: #ffffff; }
}
)";

} // namespace

std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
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
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Arg(std::string_view sentence, std::initializer_list<std::string_view> values) {
    std::string out;
    for (std::size_t at = 0; at < sentence.size(); ++at) {
        const char next = at + 1 < sentence.size() ? sentence[at + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        if (sentence[at] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            out += *(values.begin() + index);
            ++at;
        } else {
            out += sentence[at];
        }
    }
    return out;
}

HtmlPage::HtmlPage(std::string_view title, std::string_view language)
    : title_(title), language_(language) {}

void HtmlPage::Section(std::string_view heading) {
    if (inSection_) {
        body_ += "</section>\n";
    }
    // Qt's rich text knows no section element: the heading itself breaks the page there, and a
    // browser takes the two breaks at one place as one.
    body_ += sections_ == 0 ? "<section>\n<h1>" + Escaped(heading) + "</h1>\n"
                            : "<section class=\"next\">\n<h2 style=\"page-break-before: always\">" +
                                  Escaped(heading) + "</h2>\n";
    inSection_ = true;
    ++sections_;
}

void HtmlPage::Subheading(std::string_view heading) {
    body_ += "<h3>" + Escaped(heading) + "</h3>\n";
}

void HtmlPage::Paragraph(std::string_view text) {
    body_ += "<p>" + Escaped(text) + "</p>\n";
}

void HtmlPage::Value(std::string_view label, const Cell& value) {
    body_ += "<p>" + Escaped(label) + ": " + CellMarkup(value) + "</p>\n";
}

void HtmlPage::Quote(const std::vector<std::string>& lines) {
    body_ += "<p class=\"quote\">";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        body_ += (i == 0 ? "" : "<br>") + Escaped(lines[i]);
    }
    body_ += "</p>\n";
}

void HtmlPage::Table(const std::vector<std::string>& headings,
                     const std::vector<std::vector<Cell>>& rows) {
    // The attributes are Qt's way to the borders; a browser takes the style sheet's.
    body_ += "<table class=\"steps\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n";
    if (!headings.empty()) {
        body_ += "<tr>";
        for (const std::string& heading : headings) {
            body_ += "<th>" + Escaped(heading) + "</th>";
        }
        body_ += "</tr>\n";
    }
    for (const std::vector<Cell>& row : rows) {
        body_ += "<tr>";
        for (const Cell& cell : row) {
            body_ += "<td>" + CellMarkup(cell) + "</td>";
        }
        body_ += "</tr>\n";
    }
    body_ += "</table>\n";
}

void HtmlPage::Bits(const std::vector<std::pair<std::string, std::string>>& labelledBits) {
    std::vector<std::pair<std::string, std::string>> rows;
    std::size_t longest = 0;
    for (const auto& [label, bits] : labelledBits) {
        std::string cells;
        for (const char bit : bits) {
            if (bit != ' ') {
                cells += bit;
            }
        }
        longest = std::max(longest, cells.size());
        rows.emplace_back(label, std::move(cells));
    }
    // Four bytes a line, every row's bits of the same bytes one above the other: a block of any
    // length fits the width of a printed page.
    for (std::size_t first = 0; first < longest || first == 0; first += BitsPerLine) {
        body_ += "<table class=\"bits\" border=\"1\" cellspacing=\"0\" cellpadding=\"1\">\n";
        for (const auto& [label, cells] : rows) {
            body_ += "<tr><td class=\"label\">" + Escaped(label) + "</td>";
            for (std::size_t position = first;
                 position < std::min(cells.size(), first + BitsPerLine); ++position) {
                const char bit = cells[position];
                std::string classes = bit == '1' ? "one" : "";
                if (position > first && position % 8 == 0) {
                    classes += classes.empty() ? "byte" : " byte";
                }
                body_ += (classes.empty() ? "<td>" : "<td class=\"" + classes + "\">") +
                         (bit == '_' ? std::string("&#160;") : Escaped(std::string_view(&bit, 1))) +
                         "</td>";
            }
            body_ += "</tr>\n";
        }
        body_ += "</table>\n";
        if (longest == 0) {
            break;
        }
    }
}

void HtmlPage::Raw(std::string_view markup) {
    body_ += markup;
}

std::string HtmlPage::CellMarkup(const Cell& cell) {
    switch (cell.kind) {
    case Cell::Kind::Number:
        return "<span class=\"num\">" + Escaped(cell.text) + "</span>";
    case Cell::Kind::Blank:
        // Non-breaking spaces as wide as the answer, underlined: room to write it by hand.
        {
            std::string room;
            for (std::size_t i = 0; i < cell.text.size() + 2; ++i) {
                room += "&#160;";
            }
            return "<span class=\"blank\">" + room + "</span>";
        }
    case Cell::Kind::Text:
        break;
    }
    return Escaped(cell.text);
}

std::string HtmlPage::Text() const {
    return "<!DOCTYPE html>\n<html lang=\"" + Escaped(language_) +
           "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + Escaped(title_) +
           "</title>\n<style>" + std::string(StyleSheet) + "</style>\n</head>\n<body>\n" + body_ +
           (inSection_ ? "</section>\n" : "") + "</body>\n</html>\n";
}

} // namespace kt::html

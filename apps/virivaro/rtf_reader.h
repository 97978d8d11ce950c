#pragma once
// The rich-text format read into a text document: groups, paragraphs
// (\pard, \par) with their alignment (\ql, \qc, \qr, \qj), spacing (\sbN,
// \saN, in twips) and left indent (\liN), bold and italic (\b, \i and their
// 0 forms), hidden text (\v, not shown), fonts of the font table (\fN,
// \deffN) and sizes (\fsN, in half points), line breaks (\line), tabs (\tab),
// page breaks (\page), table cells and rows, nested ones too (\cell, \row,
// \nestcell, \nestrow: a tab and a line break between them), Unicode
// characters (\uN, skipping the \ucN characters that stand in for them), the
// symbol words (\emdash, \bullet, \ldblquote, ...) and symbols (\~ \- \_),
// the escapes \\ \{ \} and bytes (\'hh or as they stand) in the document's
// code page (\ansicpgN) or that of their font (\cpgN, else its character set
// \fcharsetN), where the toolkit can decode it, else Windows-1252, and the
// title of the \info group, and of a field (\field) its result (\fldrslt)
// alone. A footnote (\footnote) follows the paragraph that refers to it, in
// paragraphs of its own, its number (\chftn) in brackets in both places.
// Other destinations (\*, \colortbl, \stylesheet, \pict, \fldinst, a nested
// table's text for other readers \nonesttables, ...) are skipped; other
// control words are ignored. A paragraph of more than a few
// pages is held in several blocks without spacing between them (RtfBook
// counts it once), so that a window can show its beginning before it has
// laid out the rest.

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace virivaro {

struct RtfBook {
    QString title; // of the \info group; empty when there is none
    int paragraphs = 0;
};

// Fills `document`; false when the text does not begin as rich text ("{\rtf").
bool ReadRtf(const QByteArray& text, QTextDocument& document, RtfBook* book = nullptr);

// The title of a rich-text file's \info group, which comes before the
// book's text, or an empty text. `text` may be only the file's beginning:
// `whole`, when given, tells whether the answer stands (the title's group
// ended in it, the book's text began without one, or it is no rich text) or
// the rest of the file may still hold the title or more of it.
QString RtfTitle(const QByteArray& text, bool* whole = nullptr);

} // namespace virivaro

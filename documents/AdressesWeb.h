#pragma once

class QTextDocument;

// Web addresses typed in a rich text ("https://...", "http://...", "www....") become links to
// themselves, underlined in blue, as a rich-edit control with address detection shows them; the
// paragraphs from position debut to fin are looked at. The change joins the edit that typed the
// address, so one undo takes both back.
void MarqueAdressesWeb(QTextDocument& document, int debut, int fin);

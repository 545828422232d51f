#pragma once

// Alt and a letter is a command (a button's or a field's underlined letter), never text: when no
// command of the window answers it, nothing is typed into the field that has the focus. A letter that
// a keyboard's AltGr makes ("€", "@") is text and still goes in. The program installs it once, at
// start, for every window.
void InstalleAltSansCommande();

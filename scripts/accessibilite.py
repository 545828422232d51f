#!/usr/bin/python3
"""Reads what a screen reader receives from the running program, over AT-SPI, while the keyboard
drives it (xdotool) as a pupil and then an author would: every lesson of the demonstration course,
screen by screen, then the author's windows. At each step every object of the active window that
shows and that the keyboard can reach or act on must have a role and a name; after each key the
focused object must be the one the focus event announced; acting on an element must change what is
read of it. Prints what it found per window; stops at the first fault. Run by
verifie-accessibilite.sh."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

ROLES_SANS_NOM = {pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_SCROLL_PANE,
                  pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_VIEWPORT, pyatspi.ROLE_SEPARATOR}
NOM_APPLI = "Quillane4"
debut = time.monotonic()
bilan = {"fenêtres": set(), "vérifications": 0, "objets": 0, "événements": 0}


def echec(message):
    print(f"ÉCHEC : {message}", file=sys.stderr)
    sys.exit(1)


class Ecoute:
    """The events a screen reader hears: focus, state and name changes."""

    def __init__(self):
        self.recus = []
        for genre in ("focus:", "object:state-changed", "object:property-change:accessible-name"):
            pyatspi.Registry.registerEventListener(self.recoit, genre)

    def recoit(self, evenement):
        source = evenement.source
        try:
            dit = f"{source.getRoleName()} « {source.name} »" if source is not None else "?"
        except Exception:  # the object may be gone already
            dit = "?"
        self.recus.append((evenement.type, evenement.detail1, source, dit))

    def pompe(self, duree=0.1):
        contexte = GLib.MainContext.default()
        fin = time.monotonic() + duree
        while True:
            while contexte.iteration(False):
                pass
            pyatspi.Registry.pumpQueuedEvents()
            if time.monotonic() >= fin:
                break
            time.sleep(0.02)

    def prend(self):
        self.pompe()
        recus, self.recus = self.recus, []
        bilan["événements"] += len(recus)
        return recus


ecoute = None


def application(delai=30.0):
    fin = time.monotonic() + delai
    while time.monotonic() < fin:
        bureau = pyatspi.Registry.getDesktop(0)
        for i in range(bureau.childCount):
            appli = bureau.getChildAtIndex(i)
            if appli is not None and appli.name == NOM_APPLI and appli.childCount > 0:
                return appli
        time.sleep(0.3)
    echec("le programme n'est pas apparu sur le bus d'accessibilité")


def fenetre_active():
    appli = application()
    fenetres = [appli.getChildAtIndex(i) for i in range(appli.childCount)]
    for f in fenetres:
        if f is not None and f.getState().contains(pyatspi.STATE_ACTIVE):
            return f
    montrees = [f for f in fenetres if f is not None and f.getState().contains(pyatspi.STATE_SHOWING)]
    return montrees[-1] if montrees else None


def actions(objet):
    try:
        action = objet.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def parcourt(objet, chemin, trouves, profondeur=0):
    """Every showing object under objet, with its path of roles."""
    if objet is None or profondeur > 25 or len(trouves) > 3000:
        return
    etat = objet.getState()
    if not etat.contains(pyatspi.STATE_SHOWING):
        return
    ici = f"{chemin}/{objet.getRoleName()}"
    trouves.append((objet, ici))
    for i in range(objet.childCount):
        parcourt(objet.getChildAtIndex(i), ici, trouves, profondeur + 1)


def lit(objet):
    """What a screen reader says of an object: its role, name and states."""
    etats = objet.getState()
    marques = [pyatspi.stateToString(s) for s in (pyatspi.STATE_SELECTED, pyatspi.STATE_CHECKED,
                                                  pyatspi.STATE_FOCUSED, pyatspi.STATE_ENABLED)
               if etats.contains(s)]
    return f"{objet.getRoleName()} « {objet.name} » [{', '.join(marques)}]"


class Vue:
    """One reading of the active window: its objects, the actionable ones checked, the focus."""

    def __init__(self, etape, muet=False):
        self.fenetre = fenetre_active()
        if self.fenetre is None:
            echec(f"{etape} : aucune fenêtre")
        self.titre = self.fenetre.name
        trouves = []
        parcourt(self.fenetre, "", trouves)
        self.objets = trouves
        self.focus = None
        self.boutons = {}
        agissants = 0
        for objet, chemin in trouves:
            etat = objet.getState()
            if etat.contains(pyatspi.STATE_FOCUSED) and objet.getRole() not in ROLES_SANS_NOM:
                self.focus = objet
            agit = etat.contains(pyatspi.STATE_FOCUSABLE) or any(a != "SetFocus" for a in actions(objet))
            if objet.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                self.boutons[objet.name] = objet
            if not agit or objet.getRole() in ROLES_SANS_NOM:
                continue
            agissants += 1
            if objet.getRole() in (pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_INVALID):
                echec(f"{etape} : « {self.titre} » {chemin} n'a pas de rôle")
            if not (objet.name or "").strip():
                echec(f"{etape} : « {self.titre} » {chemin} n'a pas de nom")
            if objet.getRole() == pyatspi.ROLE_LIST_ITEM and "|" in objet.name:
                # A line padded to a column and followed by its file name: read as it is shown, it
                # would say spaces and a path.
                echec(f"{etape} : « {self.titre} » {chemin} se lit avec ce qui suit sa barre : "
                      f"« {objet.name} »")
        bilan["fenêtres"].add(f"{self.fenetre.getRoleName()} « {self.titre} »")
        bilan["vérifications"] += 1
        bilan["objets"] += len(trouves)
        self.agissants = agissants
        if not muet:
            dit = lit(self.focus) if self.focus else "aucun"
            print(f"[{etape}] {self.fenetre.getRoleName()} « {self.titre} » : {len(trouves)} objets, "
                  f"{agissants} qu'on atteint ou actionne, tous nommés ; focus : {dit}")

    def texte(self):
        """The labels and texts, as a screen reader reads a message box or a document."""
        morceaux = []
        for objet, _ in self.objets:
            if objet.getRole() == pyatspi.ROLE_LABEL and objet.name:
                morceaux.append(objet.name)
            elif objet.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_DOCUMENT_TEXT):
                try:
                    texte = objet.queryText()
                    morceaux.append(texte.getText(0, min(texte.characterCount, 400)))
                except NotImplementedError:
                    pass
        return " / ".join(m for m in morceaux if m.strip())

    def etats(self):
        return {o: lit(o) for o, _ in self.objets}


def touche(nom, attente=0.25):
    subprocess.run(["xdotool", "key", nom], check=True)
    time.sleep(attente)


def tape(texte):
    subprocess.run(["xdotool", "type", "--delay", "40", texte], check=True)
    time.sleep(0.3)


def attend_fenetre(avant, delai=6.0):
    """Waits until the active window is another one than avant."""
    fin = time.monotonic() + delai
    while time.monotonic() < fin:
        f = fenetre_active()
        if f is not None and f != avant:
            time.sleep(0.2)
            return f
        time.sleep(0.15)
    return fenetre_active()


def aucune_active():
    appli = application()
    return not any(f is not None and f.getState().contains(pyatspi.STATE_ACTIVE)
                   for f in (appli.getChildAtIndex(i) for i in range(appli.childCount)))


def donne_le_focus():
    # No window manager: the window the keyboard goes to is given the focus, as a person clicks it.
    fenetres = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", NOM_APPLI],
                              capture_output=True, text=True).stdout.split()
    if fenetres:
        subprocess.run(["xdotool", "windowfocus", "--sync", fenetres[-1]], check=False)
        time.sleep(0.3)


def dans(objet, fenetre):
    for _ in range(30):
        if objet is None:
            return False
        if objet == fenetre:
            return True
        objet = objet.parent
    return False


def focus_annonce(etape, cle, attendu=None):
    """Presses cle, then checks over AT-SPI that the object focused now is the one the focus event
    announced (what Orca says), that it is named and, when asked, that its name says attendu."""
    ecoute.prend()
    touche(cle)
    recus = ecoute.prend()
    annonces = [r for r in recus if r[0] == "object:state-changed:focused" and r[1] == 1]
    fenetre = fenetre_active()
    focus = annonces[-1][2] if annonces else None
    if focus is None or not focus.getState().contains(pyatspi.STATE_FOCUSED) or not dans(focus, fenetre):
        vue = Vue(etape, muet=True)
        if vue.focus is None:
            echec(f"{etape} : après {cle}, rien n'a le focus dans « {vue.titre} »")
        if annonces:
            echec(f"{etape} : après {cle}, le focus est sur {lit(vue.focus)} mais {annonces[-1][3]} "
                  "a été annoncé")
        focus = vue.focus
    if not (focus.name or "").strip():
        echec(f"{etape} : après {cle}, {lit(focus)} n'a pas de nom")
    if attendu and focus.getRole() in ROLES_ELEMENT and not any(mot in focus.name for mot in attendu):
        echec(f"{etape} : après {cle}, {lit(focus)} ne dit pas ce qu'il est ({' / '.join(attendu)})")
    print(f"    {cle} → {lit(focus)} ({'annoncé' if annonces else 'déjà là'})")
    return focus


def va_a(etape, nom, pas_max=12):
    """Tabs to the control named nom, as a pupil goes from choice to choice."""
    vue = Vue(etape, muet=True)
    if vue.focus is not None and vue.focus.name == nom:
        return
    for _ in range(pas_max):
        if focus_annonce(etape, "Tab").name == nom:
            return
    echec(f"{etape} : la tabulation n'atteint pas « {nom} »")


def choisit(etape, nom):
    Vue(etape)
    va_a(etape, nom)
    avant = fenetre_active()
    touche("Return", 0.6)
    return avant


def saisit(etape, texte, suite):
    vue = Vue(etape)
    if vue.focus is None or vue.focus.getRole() not in (pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT,
                                                         pyatspi.ROLE_ENTRY):
        echec(f"{etape} : le focus n'est pas dans le champ ({lit(vue.focus) if vue.focus else 'aucun'})")
    tape(texte)
    choisit(etape, suite)


# Words a screen reader says of a player's elements: their kind.
GENRES = ("trou", "étiquette", "réponse", "mot", "élément", "paragraphe", "place", "lettre", "Lettre",
          "série", "case", "phrase", "Phrase", "texte", "Texte")
ROLES_ELEMENT = {pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_CHECK_BOX}
JOUEUR = {"Commencer", "Vérifier", "Abandonner", "Passer"}
BOUTONS_ECRAN = {"Commencer", "Vérifier", "Suite", "Abandonner", "Passer", "Recommencer", "Répéter", "Aide"}


def agit_sur_un_element(etape, cle="space"):
    """A key on the focused element: what is read of the window must change, and the change be
    announced. A refused try (auto-correction) changes nothing: the next element is tried."""
    for essai in range(5 if cle == "space" else 1):
        avant = Vue(etape, muet=True)
        if avant.focus is None or avant.focus.name in BOUTONS_ECRAN:
            return
        lu_avant = avant.etats()
        ecoute.prend()
        touche(cle, 0.4)
        recus = ecoute.prend()
        lu_apres = Vue(etape, muet=True).etats()
        changes = [f"{lu_avant[o]} → {lu}" for o, lu in lu_apres.items() if o in lu_avant and lu_avant[o] != lu]
        if changes:
            break
        print(f"    Espace sur {lit(avant.focus)} : rien ne change, l'élément suivant")
        focus_annonce(etape, "Tab")
    else:
        echec(f"{etape} : {cle} ne change rien de ce qu'on lit")
    for genre, _, source, dit in recus:
        if genre == "object:state-changed:checked" and source is not None and \
                source.getRole() not in (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TOGGLE_BUTTON):
            echec(f"{etape} : « coché » annoncé pour {dit}, qui n'est pas une case à cocher")
    entendus = [f"{r[0].split(':')[-1]}={r[1]} {r[3]}" for r in recus if r[0] != "focus:"]
    print(f"    {cle} : {changes[0]}" + (f" (+{len(changes) - 1})" if len(changes) > 1 else ""))
    print(f"    annoncé : {entendus[0] if entendus else 'rien'}" +
          (f" (+{len(entendus) - 1})" if len(entendus) > 1 else ""))
    if not entendus:
        echec(f"{etape} : le changement de {lit(avant.focus)} n'est pas annoncé")


def suit_le_curseur(etape, cle, attendu=None):
    """The dictation: the window takes the keys, and the box with the cursor is what a screen reader
    reads as focused. After cle, the focus event must announce the box the cursor is on now."""
    ecoute.prend()
    touche(cle)
    annonces = [r for r in ecoute.prend() if r[0] == "object:state-changed:focused" and r[1] == 1]
    focus = Vue(etape, muet=True).focus
    if focus is None or not focus.name.startswith("Lettre ") or "curseur" not in focus.name:
        echec(f"{etape} : après {cle}, le focus n'est pas sur la boîte du curseur "
              f"({lit(focus) if focus else 'aucun'})")
    if not annonces or annonces[-1][2] != focus:
        echec(f"{etape} : après {cle}, la boîte du curseur {lit(focus)} n'est pas annoncée "
              f"({annonces[-1][3] if annonces else 'rien'})")
    if attendu is not None and focus.name != attendu:
        echec(f"{etape} : après {cle}, {lit(focus)} au lieu de « {attendu} »")
    print(f"    {cle} → {lit(focus)} (annoncé)")
    return focus


def dictee(etape, vue):
    """The letter boxes: the cursor's is focused; the arrows move it and it is heard; a letter typed
    changes what is read of it."""
    depart = vue.focus.name
    if "curseur" not in depart:
        echec(f"{etape} : le focus est sur {lit(vue.focus)}, pas sur la boîte du curseur")
    suit_le_curseur(etape, "Right")
    suit_le_curseur(etape, "Left", depart)
    agit_sur_un_element(etape, "a")


def refus_entendu(etape):
    """Auto-correction has refused the focused paragraph: Space on it again must be heard again."""
    focus = Vue(etape, muet=True).focus
    if focus is None or not focus.name.startswith("paragraphe") or "refusé" not in focus.name:
        return
    ecoute.prend()
    touche("space", 0.4)
    noms = [r for r in ecoute.prend()
            if r[0] == "object:property-change:accessible-name" and r[2] == focus]
    if "refusé 2 fois" not in focus.name or not noms:
        echec(f"{etape} : un second refus de {lit(focus)} ne s'entend pas")
    bilan["refus entendus"] = bilan.get("refus entendus", 0) + 1
    print(f"    space encore : {lit(focus)} (annoncé)")


def ferme(etape, vue):
    """A window that only shows something (a message box, a comment, a document, the results
    record): its text is read, then it is closed as a pupil does, by Suite or its default button."""
    texte = " ".join(vue.texte().split())
    if not texte:
        echec(f"{etape} : « {vue.titre} » n'a pas de texte lisible")
    print(f"    {vue.titre} : {texte[:200]}")
    avant = vue.fenetre
    for _ in range(4):
        if vue.boutons:
            break
        time.sleep(0.6)  # a document shows Suite after a moment
        vue = Vue(etape, muet=True)
    if "Suite" in vue.boutons and (vue.focus is None or vue.focus.name != "Suite"):
        va_a(etape, "Suite")
    touche("Return", 0.3)  # Suite, or the default button of a message box
    attend_fenetre(avant)
    if aucune_active():
        donne_le_focus()  # no window manager gives it back to the window below


def joue_ecran(etape, principale):
    """One screen: checked as it opens, its elements reached and one acted on, then left as a pupil
    does (Commencer, Passer, Suite...). Returns once another window is active."""
    vue = Vue(etape)
    ecran = vue.fenetre
    if "Commencer" in vue.boutons:
        # A screen that shows its model first starts on Commencer, which Space presses.
        if vue.focus is None or vue.focus.name != "Commencer":
            echec(f"{etape} : le premier focus est sur {lit(vue.focus) if vue.focus else 'rien'}, "
                  "pas sur Commencer")
        touche("alt+c", 0.8)
        vue = Vue(f"{etape}, commencé")
    if vue.focus is not None and vue.focus.name.startswith("Lettre ") and JOUEUR & set(vue.boutons):
        dictee(etape, vue)
    elif vue.focus is not None and vue.focus.name not in BOUTONS_ECRAN and JOUEUR & set(vue.boutons):
        for cle in ("Tab", "shift+Tab"):
            focus_annonce(etape, cle, GENRES)
        if vue.focus.getRole() in ROLES_ELEMENT:
            focus_annonce(etape, "Right", GENRES)
        agit_sur_un_element(etape)
        refus_entendu(etape)
    for _ in range(40):
        actuelle = fenetre_active()
        if actuelle == principale:
            return
        if actuelle != ecran and " - " in actuelle.name:
            return  # the next screen, a document or the results record
        vue = Vue(etape, muet=True)
        if not JOUEUR & set(vue.boutons):
            # A message, a comment, a document or the results record: read, then closed.
            if actuelle != ecran:
                vue = Vue(f"{etape}, {actuelle.name}")
            ferme(etape, vue)
            if actuelle != ecran:
                continue
            return
        if actuelle != ecran:
            return
        if "Suite" in vue.boutons:
            touche("alt+s", 0.4)
        elif "Passer" in vue.boutons:
            touche("alt+p", 0.4)
        elif "Commencer" in vue.boutons:
            touche("alt+c", 0.4)
        else:
            time.sleep(0.4)  # a check plays its sounds before Suite shows
    echec(f"{etape} : on ne sort pas de « {ecran.name} »")


def joue_lecon(numero, principale):
    """A lesson chosen in the list by the keyboard, played screen by screen to its results
    record."""
    etape = f"leçon {numero}"
    vue = Vue(f"{etape}, choix")
    focus = vue.focus
    for _ in range(8):
        if focus is not None and focus.getRole() == pyatspi.ROLE_LIST_ITEM:
            break
        focus = focus_annonce(etape, "Tab")
    else:
        echec(f"{etape} : la tabulation n'atteint pas la liste des leçons")
    if not focus.name.startswith(f"Leçon {numero} "):
        focus_annonce(etape, "Home" if numero == 1 else "Down", (f"Leçon {numero} ",))
    touche("space")
    touche("Return", 0.8)
    ecran = 0
    fenetre = attend_fenetre(principale, 8.0)
    while fenetre != principale:
        ecran += 1
        genre = "bilans" if "Bilan" in fenetre.name else "documents" if "Document" in fenetre.name else "écrans"
        bilan[genre] = bilan.get(genre, 0) + 1
        joue_ecran(f"{etape}, écran {ecran}", principale)
        fenetre = attend_fenetre(fenetre, 8.0)
        if fenetre == principale:
            time.sleep(0.8)  # between two screens the list may show for a moment
            fenetre = fenetre_active()
    donne_le_focus()
    return ecran


def inscrit(etape, identifiant):
    choisit(etape, "Je veux m'inscrire")
    saisit(f"{etape}, identifiant", identifiant, "J'ai créé mon identifiant")
    choisit(f"{etape}, mot de passe", "Je n'ai pas besoin de mot de passe")


def eleve():
    principale = fenetre_active()
    inscrit("inscription de l'élève", "eleve1")
    choisit("rôle", "Je suis un élève")
    choisit("choix du cours", "J'accède aux leçons du cours sélectionné")
    # "--depuis=N" starts at lesson N, while a player is being worked on.
    depuis = next((int(a.split("=")[1]) for a in sys.argv if a.startswith("--depuis=")), 1)
    if depuis > 1:
        for _ in range(depuis - 1):
            touche("Down", 0.1)
    for numero in range(depuis, 14):
        joue_lecon(numero, principale)
    print(f"{14 - depuis} leçons jouées : {bilan.get('écrans', 0)} écrans d'exercice, {bilan.get('documents', 0)} "
          f"documents, {bilan.get('bilans', 0)} bilans, {bilan.get('refus entendus', 0)} refus de "
          "paragraphe entendus.")
    if depuis <= 9 and not bilan.get("refus entendus"):
        echec("aucun paragraphe refusé n'a été entendu (leçon 9)")
    choisit("fin des leçons", "Déconnexion")


def revient_a(etape, parent, cle="Escape"):
    """Closes the window on top by the keyboard, answering Oui to what it asks, until parent is
    the active window again."""
    touche(cle, 0.5)
    for _ in range(6):
        if aucune_active():
            donne_le_focus()  # no window manager gives it back to the window below
        actuelle = fenetre_active()
        if actuelle == parent:
            return
        if actuelle.getRole() == pyatspi.ROLE_ALERT:
            ferme(f"{etape}, question", Vue(f"{etape}, question"))
        else:
            time.sleep(0.4)
    echec(f"{etape} : on ne revient pas à « {parent.name} »")


def visite(etape, ouvre, parent, tabulations=2, cle_fermer="Escape"):
    """A window opened by the keyboard: read, gone through with Tab, closed."""
    for cle in ouvre:
        touche(cle, 0.3)
    fenetre = attend_fenetre(parent)
    while fenetre.getRole() == pyatspi.ROLE_ALERT:  # a question before it opens
        ferme(f"{etape}, question", Vue(f"{etape}, question"))
        fenetre = attend_fenetre(parent)
    if fenetre == parent:
        echec(f"{etape} : aucune fenêtre ne s'ouvre")
    Vue(etape)
    for _ in range(tabulations):
        focus_annonce(etape, "Tab")
    revient_a(etape, parent, cle_fermer)


def repond(etape, bouton):
    """A question of the active window: its text and buttons read, answered by the keyboard with the
    button named (Tab to it, then Space), as an author does who does not want the default."""
    vue = Vue(f"{etape}, question")
    if vue.fenetre.getRole() != pyatspi.ROLE_ALERT:
        echec(f"{etape} : une question était attendue, « {vue.titre} » est venue")
    texte = " ".join(vue.texte().split())
    if not texte:
        echec(f"{etape} : la question « {vue.titre} » n'a pas de texte lisible")
    print(f"    {vue.titre} : {texte[:200]} → {bouton}")
    if bouton not in vue.boutons:
        echec(f"{etape} : la question n'a pas de bouton « {bouton} » ({', '.join(vue.boutons)})")
    va_a(etape, bouton, 4)
    touche("space", 0.4)
    attend_fenetre(vue.fenetre)
    if aucune_active():
        donne_le_focus()


def message(etape, cles, parent):
    """Keys that make the window parent tell something: the message box is read and closed by its
    default button, then parent is active again."""
    for cle in cles:
        touche(cle, 0.3)
    fenetre = attend_fenetre(parent)
    if fenetre == parent or fenetre.getRole() != pyatspi.ROLE_ALERT:
        echec(f"{etape} : aucun message après {' '.join(cles)}")
    ferme(etape, Vue(etape))
    if fenetre_active() != parent:
        echec(f"{etape} : on ne revient pas à « {parent.name} »")


def ferme_sans_enregistrer(etape, fenetre, parent, texte, champ=None):
    """Something typed (in the field a shortcut reaches, or where the focus is), then Escape: the
    window asks before losing it; Oui closes it."""
    if champ:
        touche(champ)
    tape(texte)
    touche("Escape", 0.5)
    if attend_fenetre(fenetre) == fenetre:
        echec(f"{etape} : Échap ferme sans rien demander, ou ne fait rien")
    repond(etape, "Oui")
    if fenetre_active() != parent:
        echec(f"{etape} : on ne revient pas à « {parent.name} »")


# The kinds of screens in the module editor's list, in its order; the first and the last are gone
# through in detail (their choosers and the question before changes are lost).
GENRES_ECRANS = 13


def editeur_en_detail(etape, fenetre, parent, rtf):
    visite(f"{etape}, ouvrir", ["ctrl+o"], fenetre, 1)
    if rtf:  # the font window; an exercise's Police tool only goes to the next font
        visite(f"{etape}, police", ["ctrl+shift+f"], fenetre, 3)
        visite(f"{etape}, couleur", ["ctrl+shift+c"], fenetre, 13)
    else:  # the file window, from the button beside the sound field
        focus = focus_annonce(etape, "alt+s")  # the caption's letter reaches the field of its row
        if focus.name != "Fichier son":
            echec(f"{etape} : Alt+S n'atteint pas le champ du son ({lit(focus)})")
        va_a(etape, "Choisir un fichier son (Fichier son)", 1)
        visite(f"{etape}, fichier", ["space"], fenetre, 11)
    ferme_sans_enregistrer(etape, fenetre, parent, "Essai", None if rtf else "alt+t")


def editeurs_d_ecrans(editeur):
    """A new screen of every kind, from the module editor's list of kinds."""
    for rang in range(GENRES_ECRANS):
        touche("alt+y")  # the list keeps the kind chosen last: the next one is one line down
        genre = focus_annonce("éditeur de modules, types", "Down" if rang else "Home").name
        etape = f"éditeur « {genre} »"
        if rang not in (0, GENRES_ECRANS - 1):
            visite(etape, ["alt+v"], editeur)
            continue
        touche("alt+v", 0.3)
        fenetre = attend_fenetre(editeur)
        Vue(etape)
        for cle in ("ctrl+Tab" if rang == GENRES_ECRANS - 1 else "Tab", "Tab"):
            focus_annonce(etape, cle)  # Tab is a character of a document: Ctrl+Tab leaves its text
        editeur_en_detail(etape, fenetre, editeur, rang == GENRES_ECRANS - 1)


def module_en_detail(editeur):
    """A screen of the course added to the module by the keyboard; then Renommer's question,
    the module saved, and the Fiche menu read and left without choosing (choosing opens a PDF
    viewer)."""
    etape = "éditeur de modules, module"
    touche("alt+y")
    focus_annonce(etape, "Home")
    touche("alt+c")
    focus_annonce(etape, "Home")
    touche("alt+a", 0.5)
    touche("alt+g")
    granule = focus_annonce(etape, "Home")
    if granule.getRole() != pyatspi.ROLE_LIST_ITEM:
        echec(f"{etape} : aucun écran n'est ajouté au module ({lit(granule)})")
    # Renommer asks for a prefix: its question is read, Escape answers nothing.
    touche("alt+n", 0.5)
    if attend_fenetre(editeur) == editeur:
        echec(f"{etape} : Renommer ne demande rien")
    vue = Vue(f"{etape}, renommer")
    texte = " ".join(vue.texte().split())
    if not texte or vue.focus is None or vue.focus.getRole() != pyatspi.ROLE_TEXT:
        echec(f"{etape} : la question de Renommer n'est pas lue, ou son champ n'a pas le focus")
    print(f"    {vue.titre} : {texte[:200]}")
    for _ in range(3):
        focus_annonce(f"{etape}, renommer", "Tab")
    revient_a(f"{etape}, renommer", editeur)
    touche("alt+t")
    tape("Module d'essai")
    avant = Vue(etape, muet=True).titre
    touche("ctrl+s", 1.0)
    if fenetre_active() != editeur:
        ferme(f"{etape}, enregistré", Vue(f"{etape}, enregistré"))
    vue = Vue(f"{etape}, enregistré")
    if vue.titre == avant:
        echec(f"{etape} : Ctrl+S ne change pas le titre de l'éditeur ({avant})")
    print(f"    enregistré : « {avant} » → « {vue.titre} »")
    # The Fiche menu: a popup, which is no window of the application over AT-SPI; a screen reader
    # finds it by the focus events of its items, as here. Its items read, Escape leaves it.
    ecoute.prend()
    touche("alt+h", 0.5)
    touche("Down")
    items_focus = [r for r in ecoute.prend() if r[1] == 1 and "focus" in r[0] and r[2] is not None
                   and r[2].getRole() == pyatspi.ROLE_MENU_ITEM]
    if not items_focus:
        echec(f"{etape} : Alt+H puis Bas n'annonce aucun élément d'un menu des fiches")
    menu = items_focus[-1][2].parent
    items = [menu.getChildAtIndex(i) for i in range(menu.childCount)]
    for item in items:
        if item.getRole() == pyatspi.ROLE_MENU_ITEM and not (item.name or "").strip():
            echec(f"{etape} : le menu « {menu.name} » a un élément sans nom : {lit(item)}")
    print(f"    menu « {menu.name} » : {' / '.join(lit(i) for i in items)}")
    print(f"    Down → {items_focus[-1][3]} (annoncé)")
    touche("Escape", 0.4)
    if fenetre_active() != editeur:
        touche("Escape", 0.4)  # the first Escape may only leave the item
    if menu.getState().contains(pyatspi.STATE_SHOWING) or fenetre_active() != editeur:
        echec(f"{etape} : Échap ne ferme pas le menu des fiches")
    Vue(f"{etape}, menu fermé")


def gestion(principale):
    """The management window: a user chosen and ticked, then the actions on the ticked users and
    on the card, each answered as an author who changes nothing does."""
    choisit("menu auteur", "J'accède aux outils de gestion")
    fenetre = attend_fenetre(principale)
    Vue("gestion")
    va_a("gestion", "Utilisateurs", 8)
    for cle in ["Home"] + ["Down"] * 12:
        if "auteur1" in focus_annonce("gestion, utilisateurs", cle).name:
            break
    else:
        echec("gestion : auteur1 n'est pas dans la liste des utilisateurs")
    avant = lit(Vue("gestion", muet=True).focus)
    touche("space", 0.4)
    apres = lit(Vue("gestion, auteur1 coché").focus)
    print(f"    space : {avant} → {apres}")
    if avant == apres:
        echec("gestion : cocher un utilisateur ne change rien de ce qu'on lit")
    message("gestion, bilans", ["alt+b"], fenetre)
    message("gestion, collecteurs", ["alt+c"], fenetre)
    touche("alt+s", 0.5)
    attend_fenetre(fenetre)
    repond("gestion, suppression", "Non")
    touche("alt+p")
    tape("abc")
    message("gestion, mot de passe sans confirmation", ["alt+e"], fenetre)
    touche("alt+m", 0.5)
    attend_fenetre(fenetre)
    repond("gestion, mise à jour", "Non")
    visite("gestion, installation", ["alt+l"], fenetre, 3)
    revient_a("gestion", principale, "alt+q")


def cours_d_auteur(principale):
    """A course of the author's own, created through the start window: the module editor asks first
    for its parameters, refuses them without contact details, then opens; its own parameters and
    reindexing are reached from it."""
    choisit("menu auteur", "Je crée un nouveau cours")
    saisit("nom du nouveau cours", "Cours d'essai", "J'ai créé le nom du nouveau cours")
    vue = Vue("menu auteur, cours créé")
    if vue.focus is None or vue.focus.name != "Cours d'essai":
        echec(f"menu auteur : le cours créé n'est pas choisi ({lit(vue.focus) if vue.focus else 'aucun'})")
    choisit("menu auteur", "Je modifie ou complète ce cours")
    parametres = attend_fenetre(principale)
    Vue("paramètres du cours")
    for _ in range(5):
        focus_annonce("paramètres du cours", "Tab")
    message("paramètres du cours, sans contact", ["alt+q"], parametres)
    focus = Vue("paramètres du cours, après le message").focus
    if focus is None or focus.name != "Renseignements pour vous contacter":
        echec(f"paramètres du cours : le focus n'est pas sur le champ à corriger "
              f"({lit(focus) if focus else 'aucun'})")
    tape("Jeanne Martin, école des Tilleuls")
    touche("alt+q", 0.5)
    editeur = attend_fenetre(parametres)
    Vue("éditeur de modules du cours créé")
    visite("paramètres du cours, depuis l'éditeur", ["alt+p"], editeur, 2)
    message("éditeur de modules, réindexation", ["alt+x"], editeur)
    ferme_sans_enregistrer("éditeur de modules, titre tapé", editeur, principale, "Essai", "alt+t")


def auteur():
    principale = fenetre_active()
    inscrit("inscription de l'auteur", "auteur1")
    choisit("rôle", "Je suis un administrateur/auteur")
    saisit("code de sécurité", "1357", "Je valide le code de sécurité")
    vue = Vue("code de sécurité, message")
    if vue.fenetre != principale:
        ferme("code de sécurité, message", vue)
    if aucune_active():
        donne_le_focus()
    choisit("code auteur", "Je valide mon code")
    choisit("menu auteur", "Je modifie ou complète ce cours")
    editeur = attend_fenetre(principale)
    Vue("éditeur de modules")
    for _ in range(4):
        focus_annonce("éditeur de modules", "Tab")
    editeurs_d_ecrans(editeur)
    visite("choix d'un module", ["ctrl+o"], editeur, 2)
    module_en_detail(editeur)
    revient_a("éditeur de modules", principale)
    gestion(principale)
    cours_d_auteur(principale)
    choisit("menu auteur", "Déconnexion")


def main():
    global ecoute
    if "--profil" in sys.argv:  # where the walk's time goes
        import cProfile
        cProfile.run("main_()", sort="cumulative")
        return
    main_()


def main_():
    global ecoute
    application()
    ecoute = Ecoute()
    time.sleep(2)
    Vue("démarrage")
    touche("Escape")  # the first start asks about the on-screen keyboard: no
    donne_le_focus()
    Vue("accueil")
    if "--auteur" not in sys.argv:  # the author's windows alone, while they are being worked on
        eleve()
    auteur()
    duree = time.monotonic() - debut
    print(f"Accessibilité vérifiée : {len(bilan['fenêtres'])} fenêtres différentes, "
          f"{bilan['vérifications']} lectures de l'arbre, {bilan['objets']} objets lus, "
          f"{bilan['événements']} événements reçus, en {duree:.0f} s.")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Reads what a screen reader receives from the running program, over AT-SPI, while the keyboard
drives it (xdotool): at each step, every object of the active window that shows and that the
keyboard can reach or act on must have a role and a name; the focused object is printed. Prints
what it found per window; stops at the first unnamed object. Run by verifie-accessibilite.sh."""
import subprocess
import sys
import time

import pyatspi

ATTENTE = 0.8  # seconds for the program to answer a key
ROLES_SANS_NOM = {pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_SCROLL_PANE,
                  pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_VIEWPORT, pyatspi.ROLE_SEPARATOR}


def echec(message):
    print(f"ÉCHEC : {message}", file=sys.stderr)
    sys.exit(1)


def application(delai=30.0):
    fin = time.monotonic() + delai
    while time.monotonic() < fin:
        bureau = pyatspi.Registry.getDesktop(0)
        for i in range(bureau.childCount):
            appli = bureau.getChildAtIndex(i)
            if appli is not None and appli.name == "Quillane4" and appli.childCount > 0:
                return appli
        time.sleep(0.5)
    echec("le programme n'est pas apparu sur le bus d'accessibilité")


def fenetre_active(appli):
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


def verifie(etape):
    appli = application()
    fenetre = fenetre_active(appli)
    if fenetre is None:
        echec(f"{etape} : aucune fenêtre")
    trouves = []
    parcourt(fenetre, "", trouves)
    agissants = 0
    focus = None
    for objet, chemin in trouves:
        etat = objet.getState()
        if etat.contains(pyatspi.STATE_FOCUSED):
            focus = objet
        agit = etat.contains(pyatspi.STATE_FOCUSABLE) or any(a != "SetFocus" for a in actions(objet))
        if not agit or objet.getRole() in ROLES_SANS_NOM:
            continue
        agissants += 1
        if objet.getRole() in (pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_INVALID):
            echec(f"{etape} : « {fenetre.name} » {chemin} n'a pas de rôle")
        if not (objet.name or "").strip():
            echec(f"{etape} : « {fenetre.name} » {chemin} n'a pas de nom")
    dit = f"{focus.getRoleName()} « {focus.name} »" if focus else "aucun"
    print(f"[{etape}] {fenetre.getRoleName()} « {fenetre.name} » : {len(trouves)} objets, "
          f"{agissants} nommés qu'on atteint ou actionne ; focus : {dit}")
    return focus


def touches(*noms):
    for nom in noms:
        subprocess.run(["xdotool", "key", nom], check=True)
        time.sleep(ATTENTE)


def donne_le_focus():
    # No window manager: the window the keyboard goes to is given the focus, as a person clicks it.
    fenetres = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Quillane4"],
                              capture_output=True, text=True).stdout.split()
    if fenetres:
        subprocess.run(["xdotool", "windowfocus", "--sync", fenetres[-1]], check=False)
        time.sleep(0.3)


def main():
    application()
    time.sleep(2)
    verifie("démarrage")
    touches("Escape")  # the first start asks about the on-screen keyboard: no
    donne_le_focus()
    verifie("accueil")
    # Tab goes round the window: every stop named, the focused object reached.
    for pas in range(8):
        touches("Tab")
        focus = verifie(f"accueil, tabulation {pas + 1}")
        if focus is None:
            echec("la tabulation n'atteint rien dans l'accueil")
    # "Je veux tester librement": the course and its lessons, chosen by the keyboard.
    while (verifie("accueil").name or "") != "Je veux tester librement":
        touches("Tab")
    touches("Return")
    for pas in range(6):
        verifie(f"choix de la leçon, pas {pas + 1}")
        touches("Tab")
    touches("Down", "Return")
    for pas in range(6):
        verifie(f"leçon, pas {pas + 1}")
        touches("Tab")
    print("Accessibilité vérifiée.")


if __name__ == "__main__":
    main()

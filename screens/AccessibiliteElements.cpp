/*
 * Gives screen readers a view of the exercise widgets through a Qt accessibility factory. A
 * ZoneElements, which draws its elements itself, appears as a list whose children are created per
 * index on first request. A label that acts reports its kind's role, its selection state and the
 * press action. An exercise screen hands its focus to the element the window reads.
 * SignaleChangement and SignaleFocus send events only when the zone's interface comes from this
 * factory, and SignaleChangement does so only for children already created.
 */
#include "screens/AccessibiliteElements.h"

#include "core/EtiquetteCliquable.h"
#include "regles/AnnonceElement.h"
#include "screens/EcranExercice.h"
#include "screens/ElementActivable.h"
#include "screens/ZoneElements.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTextDocumentFragment>

namespace {

QAccessible::Role RoleQt(GenreElement genre) {
    // Bouton, like any role not listed, ends as Button.
    switch (RoleDuGenre(genre)) {
    case RoleElement::CaseACocher:
        return QAccessible::CheckBox;
    case RoleElement::ElementDeListe:
        return QAccessible::ListItem;
    case RoleElement::Saisie:
        return QAccessible::EditableText;
    case RoleElement::Bouton:
        break;
    }
    return QAccessible::Button;
}

// Selected or checked as the role says it.
void MarqueSelection(QAccessible::State& etat, GenreElement genre, bool selectionne) {
    if (RoleDuGenre(genre) == RoleElement::CaseACocher) {
        etat.checkable = true;
        etat.checked = selectionne;
    } else {
        etat.selectable = true;
        etat.selected = selectionne;
    }
}

QStringList ActionsDuGenre(GenreElement genre) {
    // A check box offers toggle before press; every other role offers press alone.
    if (RoleDuGenre(genre) == RoleElement::CaseACocher) {
        return {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()};
    }
    return {QAccessibleActionInterface::pressAction()};
}

class InterfaceZone;

// One element drawn by a ZoneElements.
class InterfaceElementZone : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The zone is held by QPointer, so once it is deleted the interface becomes invalid instead of
    // pointing at freed memory.
    InterfaceElementZone(ZoneElements& zone, int index) : zone_(&zone), index_(index) {}

    // Valid while the zone exists and the index is below its current count; child() never creates
    // an index below 0.
    bool isValid() const override { return zone_ && index_ < zone_->Nombre(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Parent()->window(); }
    QAccessibleInterface* parent() const override { return Parent(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text quoi) const override {
        // Only the name is given: the sentence PhraseAnnonce builds from the element's
        // announcement.
        return isValid() && quoi == QAccessible::Name ? PhraseAnnonce(zone_->Annonce(index_)) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect r = zone_->Rect(index_);
        // The element's rectangle, in zone coordinates, is moved to screen coordinates, where
        // accessibility rectangles are expressed.
        return {zone_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override {
        return isValid() ? RoleQt(zone_->Genre()) : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        QAccessible::State etat;
        if (!isValid()) {
            etat.invalid = true;
            return etat;
        }
        const ApparenceElement& a = zone_->Apparence(index_);
        // Hidden or disabled when the element or the whole zone is.
        etat.invisible = !a.visible || !zone_->isVisible();
        etat.disabled = !a.actif || !zone_->isEnabled();
        etat.focusable = a.visible;
        // Focused only while the zone has the keyboard focus and its current element is this one.
        etat.focused = zone_->hasFocus() && zone_->Courant() == index_;
        MarqueSelection(etat, zone_->Genre(), a.selectionne);
        return etat;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // Only the action interface is offered; any other type gives nullptr.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override {
        // The focus action follows the kind's own actions.
        return isValid() ? ActionsDuGenre(zone_->Genre()) + QStringList{setFocusAction()} : QStringList();
    }
    void doAction(const QString& action) override {
        if (!isValid()) {
            return;
        }
        if (action == setFocusAction()) {
            // The zone takes the keyboard focus first, then Atteint makes this element its current
            // one.
            zone_->setFocus(Qt::OtherFocusReason);
            zone_->Atteint(index_);
        } else if (action == pressAction() || action == toggleAction()) {
            zone_->Active(index_);
        }
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        // Space is given as the key for press only.
        return action == pressAction() ? QStringList{QStringLiteral("Espace")} : QStringList();
    }

private:
    // The parent is the zone's own interface, obtained through the factory.
    QAccessibleInterface* Parent() const { return QAccessible::queryAccessibleInterface(zone_.data()); }

    QPointer<ZoneElements> zone_;
    int index_;
};

// The drawing widget: its elements are its children, made at the first question and kept (each has
// an id on the bus) until the widget goes.
class InterfaceZone : public QAccessibleWidget {
public:
    // The zone reports itself as a List.
    explicit InterfaceZone(ZoneElements* zone) : QAccessibleWidget(zone, QAccessible::List) {}
    ~InterfaceZone() override {
        // Each child registered with Qt is removed when the zone's interface goes.
        for (const QAccessible::Id id : std::as_const(enfants_)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    int childCount() const override { return Zone()->Nombre(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        // A child created earlier is found again by its id, so a reader gets the same object each
        // time; enfants_ is mutable because child() is const.
        auto trouve = enfants_.constFind(index);
        if (trouve != enfants_.cend()) {
            return QAccessible::accessibleInterface(*trouve);
        }
        auto* enfant = new InterfaceElementZone(*Zone(), index);
        // Registering the child gives it the id stored against its index.
        enfants_.insert(index, QAccessible::registerAccessibleInterface(enfant));
        return enfant;
    }
    int indexOfChild(const QAccessibleInterface* enfant) const override {
        // Searches only the children created so far; one not yet created gives -1.
        for (auto it = enfants_.cbegin(); it != enfants_.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == enfant) {
                return it.key();
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The global point is mapped into the zone; a negative index from ElementEn gives no
        // child.
        const int i = Zone()->ElementEn(Zone()->mapFromGlobal(QPoint(x, y)));
        return i >= 0 ? child(i) : nullptr;
    }
    // True only for children already created; SignaleChangement relies on it.
    bool Connait(int index) const { return enfants_.contains(index); }
    QAccessibleInterface* focusChild() const override {
        // The current element is the focus child only while the zone has focus and is not empty.
        return Zone()->hasFocus() && Zone()->Nombre() > 0 ? child(Zone()->Courant()) : nullptr;
    }
    QString text(QAccessible::Text quoi) const override {
        if (quoi == QAccessible::Name) {
            // A zone with no title gets a default name; its description stays empty.
            return Zone()->Intitule().isEmpty() ? QStringLiteral("Éléments de l'exercice")
                                                : Zone()->Intitule();
        }
        return quoi == QAccessible::Description ? QString() : QAccessibleWidget::text(quoi);
    }

private:
    ZoneElements* Zone() const { return static_cast<ZoneElements*>(widget()); }

    mutable QHash<int, QAccessible::Id> enfants_;
};

// A label that acts (a player's answer, label or box; a caption used as a button): its kind's role,
// its name said with its state, the press action.
class InterfaceLibelleActif : public QAccessibleWidget {
public:
    // The default Button role is replaced by role(), from the element's kind.
    explicit InterfaceLibelleActif(QLabel* libelle) : QAccessibleWidget(libelle, QAccessible::Button) {}
    QString text(QAccessible::Text quoi) const override {
        if (quoi == QAccessible::Name) {
            return PhraseAnnonce(Annonce());
        }
        // The state is in the name, said once.
        return quoi == QAccessible::Description && Element() ? QString() : QAccessibleWidget::text(quoi);
    }
    QAccessible::Role role() const override { return RoleQt(Annonce().genre); }
    QAccessible::State state() const override {
        QAccessible::State etat = QAccessibleWidget::state();
        if (Element()) {
            MarqueSelection(etat, Element()->Genre(), Element()->EstSelectionne());
            // An element the window reads counts as focusable and focused even though the keyboard
            // focus is elsewhere.
            if (Element()->FocusLu()) {
                etat.focusable = true;
                etat.focused = true;
            }
        }
        return etat;
    }
    QStringList actionNames() const override {
        // The kind's actions come first, then the widget's own.
        return ActionsDuGenre(Annonce().genre) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        // Press and toggle activate the element, or make a clickable label emit clique; every
        // other action goes to QAccessibleWidget.
        if (action != pressAction() && action != toggleAction()) {
            QAccessibleWidget::doAction(action);
        } else if (Element()) {
            Element()->Active();
        } else if (auto* bouton = qobject_cast<EtiquetteCliquable*>(widget())) {
            Q_EMIT bouton->clique();
        }
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        return action == pressAction() ? QStringList{QStringLiteral("Espace")}
                                       : QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    ElementActivable* Element() const { return qobject_cast<ElementActivable*>(widget()); }
    AnnonceElement Annonce() const {
        // An ElementActivable gives its own announcement; any other label builds one with only the
        // text set.
        if (Element()) {
            return Element()->Annonce();
        }
        // The factory creates this interface only from objects it casts to QLabel.
        const auto* libelle = static_cast<const QLabel*>(widget());
        AnnonceElement annonce;
        // The accessible name comes first; when it is empty, the label's text is used, with rich
        // text reduced to plain text.
        annonce.texte = libelle->accessibleName();
        if (annonce.texte.isEmpty()) {
            // A caption may underline its shortcut's letter.
            annonce.texte = Qt::mightBeRichText(libelle->text())
                                ? QTextDocumentFragment::fromHtml(libelle->text()).toPlainText()
                                : libelle->text();
        }
        return annonce;
    }
};

// An exercise screen: a dialog, whose focus, while the window takes the keys itself, is the
// element they act on (the dictation's cursor box).
class InterfaceEcran : public QAccessibleWidget {
public:
    explicit InterfaceEcran(EcranExercice* ecran) : QAccessibleWidget(ecran, QAccessible::Dialog) {}
    QAccessible::State state() const override {
        QAccessible::State etat = QAccessibleWidget::state();
        // The dialog reports focus only while no element is being read.
        etat.focused = etat.focused && Lu() == nullptr;
        return etat;
    }
    QAccessibleInterface* focusChild() const override {
        // While an element is read, its interface is the focus child.
        if (ElementActivable* element = Lu()) {
            return QAccessible::queryAccessibleInterface(element);
        }
        return QAccessibleWidget::focusChild();
    }

private:
    ElementActivable* Lu() const {
        // The screen's read element counts only if the element itself reports FocusLu.
        ElementActivable* element = static_cast<EcranExercice*>(widget())->FocusLu();
        return element != nullptr && element->FocusLu() ? element : nullptr;
    }
};

} // namespace

// The class name is ignored and the type is tested with qobject_cast, in order: zone, acting
// label, screen. Returning nullptr leaves the object to Qt's other factories.
QAccessibleInterface* InterfaceAccessibleElements(const QString& /*classe*/, QObject* objet) {
    if (auto* zone = qobject_cast<ZoneElements*>(objet)) {
        return new InterfaceZone(zone);
    }
    if (qobject_cast<ElementActivable*>(objet) || qobject_cast<EtiquetteCliquable*>(objet)) {
        return new InterfaceLibelleActif(static_cast<QLabel*>(objet));
    }
    if (auto* ecran = qobject_cast<EcranExercice*>(objet)) {
        return new InterfaceEcran(ecran);
    }
    return nullptr;
}

void InstalleAccessibiliteElements() {
    // Removing before installing keeps a second call from registering the factory twice.
    QAccessible::removeFactory(&InterfaceAccessibleElements);
    QAccessible::installFactory(&InterfaceAccessibleElements);
}

void SignaleChangement(ZoneElements& zone, int element, const QAccessible::State& change, bool nom) {
    // Only this layer's InterfaceZone has children to report.
    auto* interface = dynamic_cast<InterfaceZone*>(QAccessible::queryAccessibleInterface(&zone));
    if (!interface || !interface->Connait(element)) {
        return;
    }
    QAccessible::State etats = change;
    if (change.selected || change.checked) {
        // Only the state the role has: a list item that becomes selected is not heard as unchecked.
        const bool caseACocher = RoleDuGenre(zone.Genre()) == RoleElement::CaseACocher;
        // For a check-box zone, a change flagged as selected is sent as checked, and selected is
        // cleared.
        etats.checked = caseACocher;
        etats.selected = !caseACocher;
    }
    // A change with none of these flags set, such as focus alone, sends no state event.
    if (etats.selected || etats.checked || etats.invisible || etats.disabled) {
        QAccessibleStateChangeEvent evenement(&zone, etats);
        evenement.setChild(element);
        QAccessible::updateAccessibility(&evenement);
    }
    // The name change is a separate event, sent when nom asks for it.
    if (nom) {
        QAccessibleEvent evenement(&zone, QAccessible::NameChanged);
        evenement.setChild(element);
        QAccessible::updateAccessibility(&evenement);
    }
}

void SignaleFocus(ZoneElements& zone, int element) {
    // Without the layer's factory (a program that did not install it), the zone has no children.
    if (dynamic_cast<InterfaceZone*>(QAccessible::queryAccessibleInterface(&zone)) == nullptr) {
        return;
    }
    // Unlike SignaleChangement, the event is sent even for a child not yet created.
    QAccessibleEvent evenement(&zone, QAccessible::Focus);
    evenement.setChild(element);
    QAccessible::updateAccessibility(&evenement);
}

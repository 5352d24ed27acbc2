/*
 * Builds the menu bar from a static table and ties each entry to its command by name. Every action
 * is registered in Menus under its name and an index, and a triggered entry hands both to
 * MenuCommands::run(). A second list of the command actions lets updateEnabled() grey out those
 * with no command at the moment, which happens after building and each time a menu opens. build()
 * must run before fillFontAndSizeMenus(), which extends the submenus made there.
 */
#include "app/ui/MenuBar1.h"

#include "app/Preferences.h"

#include "app/ui/FrontWindow.h"
#include "app/ui/MenuCommands.h"
#include "app/Menus.h"
#include "app/ui/Routing.h"

#include <QAction>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>

namespace MenuBar1 {

namespace {

// Command and Template entries run through the command table by name. A Template is the item with
// index 0 in the submenu before it; fillFontAndSizeMenus() gives it its real caption and adds
// further items under the same name. Quit calls quitProgram() directly.
enum class Kind { Command, Separator, Submenu, Template, Quit };

struct Entry {
    const char *name;
    Kind kind;
    const char *caption;
    // Null means the entry has no shortcut.
    const char *shortcut = nullptr;
};

struct MenuDef {
    const char *name;
    const char *caption;
    QList<Entry> entries;
};

// The order of the entries is the order on the screen. A Template must come after its Submenu
// within the same menu, since build() adds it to the submenu opened last. The names are the keys
// for Menus, MenuCommands and Routing, so renaming one here cuts it off from its command.
const QList<MenuDef> &menuDefs()
{
    static const QList<MenuDef> defs = {
        {"FileMenu", "Jahrgang, Dateien",
         {{"AblageJahrgangsdaten0", Kind::Command, "Startfenster"},
          {"UntitledSeparator30", Kind::Separator, "-"},
          {"JgKlassen", Kind::Command, "Klassen"},
          {"JahrgangLehrer", Kind::Command, "Lehrer"},
          {"UntitledSeparator3", Kind::Separator, "-"},
          {"Faecher", Kind::Command, "Fächer, Profile"},
          {"UntitledSeparator4", Kind::Separator, "-"},
          {"SicherungReaktivieren", Kind::Command, "Sicherungskopie reaktivieren"},
          {"FileQuit", Kind::Quit, "&Ende", "Ctrl+Q"},
          {"AppleAboutWahlen", Kind::Command, "Über \"Ordalis\""}}},
        {"Ordalis", "Wahlen I: Bereiche 1, 2",
         {{"SchWahl_I", Kind::Command, "Eingabe der Wahl 1"},
          {"Schwahl34", Kind::Command, "Eingabe der Wahl 2"},
          {"UntitledSeparator9", Kind::Separator, "-"},
          {"KurseFaecher12", Kind::Command, "Fächer / Kurse"},
          {"Ersatz12", Kind::Command, "Ersatzwahlen"},
          {"Blockung12", Kind::Command, "Blockung", "Ctrl+B"},
          {"UntitledSeparator1", Kind::Separator, "-"},
          {"Auswertung12", Kind::Command, "Auswertung / Drucken", "Ctrl+A"}}},
        {"MndlAbitur", "Alternativw.: Bereich A1/A2",
         {{"SchwahlA", Kind::Command, "Fächerwahl"},
          {"UntitledSeparator7", Kind::Separator, "-"},
          {"KuKlaA1", Kind::Command, "Kurse und Klassen: A1"},
          {"KuKlaA2", Kind::Command, "Kurse und Klassen: A2"},
          {"Kurslist", Kind::Command, "Kurse - Schüler"},
          {"UntitledSeparator", Kind::Separator, "-"},
          {"AuswertungA", Kind::Command, "Auswertung / Drucken"}}},
        {"BereichIIMenu", "Wahlen II",
         {{"SchWahl_II", Kind::Command, "Eingabe der Wahl"},
          {"UntitledSeparator8", Kind::Separator, "-"},
          {"KurseFaecher14", Kind::Command, "Fächer / Kurse"},
          {"Blockung14", Kind::Command, "Blockung"},
          {"UntitledSeparator0", Kind::Separator, "-"},
          {"Auswertung14", Kind::Command, "Auswertung / Drucken"},
          {"TauschTab", Kind::Command, "Blocktauschtabelle"}}},
        {"Wahlpflichbereich34Menu", "Sportwahl",
         {{"Sport", Kind::Command, "Eingabe der Sportwahl"},
          {"UntitledSeparator10", Kind::Separator, "-"},
          {"KurseFaecher34", Kind::Command, "Fächer / Kurse"},
          {"Ersatz34", Kind::Command, "Ersatzwahlen"},
          {"Blockung34", Kind::Command, "Blockung"},
          {"UntitledSeparator11", Kind::Separator, "-"},
          {"Auswertung34", Kind::Command, "Wahlauswertung / Drucken"}}},
        {"Schrift", "Einstellungen ...",
         {{"VorschauMenu", Kind::Command, "Druck mit Voransicht"},
          {"SchriftFonts", Kind::Submenu, "Fonts"},
          {"FontsFont", Kind::Template, "Font"},
          {"FontGroesse", Kind::Submenu, "Fontgröße"},
          {"FSize", Kind::Template, "9"},
          {"DruckPageSetup", Kind::Command, "Papierformat"},
          {"UntitledSeparator5", Kind::Separator, "-"},
          {"PrefsSpeichern", Kind::Command, "Druckeinstellungen speichern"},
          {"UntitledSeparator6", Kind::Separator, "-"},
          {"BildschSpeichern", Kind::Command, "Fenster speichern"},
          {"BildschDruck", Kind::Command, "Fenster drucken"},
          {"Fenster", Kind::Command, "Fenster schließen", "Ctrl+W"},
          {"UntitledSeparator2", Kind::Separator, "-"},
          {"Updatesuche", Kind::Command, ""}}},
        {"HilfeMenu", "Hilfe",
         {{"HilfeAnleitung", Kind::Command, "Bedienungsanleitung"},
          {"HilfenachUpdatesuchen", Kind::Command, "nach Update suchen"},
          {"Neues", Kind::Command, "Neues vom Programm"}}},
    };
    return defs;
}

// Entries that run a command (name and index), for the enabled state.
struct CommandEntry {
    QString name;
    int index;
    // Becomes null when the action is deleted, for instance with its menu; updateEnabled() then
    // skips the entry.
    QPointer<QAction> action;
};
QList<CommandEntry> &commandEntries()
{
    static QList<CommandEntry> list;
    return list;
}

// Long menus (one entry per installed font) scroll instead of spreading
// over many columns.
class ScrollingMenuStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *ret) const override
    {
        // Only this one hint is answered here; everything else comes from the base style, so the
        // menu keeps its normal look.
        if (hint == QStyle::SH_Menu_Scrollable)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};

void connectCommand(QAction *action, const QString &name, int index)
{
    // The action is also the context object, so the connection ends with it. Name and index are
    // captured by value because the caller's strings are gone by the time of the click.
    QObject::connect(action, &QAction::triggered, action, [name, index] { MenuCommands::run(name, index); });
    commandEntries().append({name, index, action});
}

// Adds one more item to a submenu under a name already used by its Template, told apart by the
// index. Returns null and adds nothing when the submenu is not registered or has no menu.
QAction *addArrayItem(const QString &name, const QString &submenu, int index, const QString &caption)
{
    QAction *head = Menus::item(submenu);
    QMenu *menu = head ? head->menu() : nullptr;
    if (!menu)
        return nullptr;
    QAction *a = menu->addAction(caption);
    a->setMenuRole(QAction::NoRole);
    Menus::registerItem(name, a, index);
    a->setText(caption);
    connectCommand(a, name, index);
    return a;
}

} // namespace

void build(QMenuBar *bar, QObject *)
{
    FrontWindow::install();
    // A second build() starts with an empty list instead of adding to the entries of the earlier
    // bar.
    commandEntries().clear();
    for (const MenuDef &def : menuDefs()) {
        QMenu *menu = bar->addMenu(QString::fromUtf8(def.caption));
        menu->setObjectName(QString::fromLatin1(def.name));
        Menus::registerItem(QString::fromLatin1(def.name), menu->menuAction());
        // Whether a command is bound can change while the program runs: SicherungReaktivieren is
        // offered only while the database counts as damaged. Asking again at each opening keeps
        // the display current.
        QObject::connect(menu, &QMenu::aboutToShow, menu, &updateEnabled);
        // Starts as null for each menu, so a Template cannot reach into the submenu of the menu
        // before.
        QMenu *submenu = nullptr;
        for (const Entry &e : def.entries) {
            const QString name = QString::fromLatin1(e.name);
            const QString caption = QString::fromUtf8(e.caption);
            QAction *a = nullptr;
            switch (e.kind) {
            case Kind::Separator:
                a = menu->addSeparator();
                break;
            case Kind::Submenu:
                submenu = menu->addMenu(caption);
                submenu->setObjectName(name);
                if (name == QLatin1String("SchriftFonts")) {
                    auto *style = new ScrollingMenuStyle;
                    // setStyle() does not take ownership of the style; as a child of the submenu
                    // it is deleted along with it.
                    style->setParent(submenu);
                    submenu->setStyle(style);
                }
                a = submenu->menuAction();
                break;
            case Kind::Template:
                a = submenu->addAction(caption);
                break;
            case Kind::Command:
            case Kind::Quit:
                a = menu->addAction(caption);
                break;
            }
            // Without this, Qt on macOS may move entries into the application menu because of
            // their wording.
            a->setMenuRole(QAction::NoRole);
            if (e.shortcut) {
                a->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
                // The bar serves every window, not only the frame.
                a->setShortcutContext(Qt::ApplicationShortcut);
            }
            // Separators and submenus are registered too, so their captions or actions can be
            // reached by name. Index 0 makes a Template the first of its array.
            Menus::registerItem(name, a, 0);
            // The quit entry stays out of commandEntries(), so updateEnabled() never disables it.
            if (e.kind == Kind::Quit)
                QObject::connect(a, &QAction::triggered, a, [] { MenuCommands::quitProgram(); });
            else if (e.kind == Kind::Command || e.kind == Kind::Template)
                connectCommand(a, name, 0);
        }
    }
    updateEnabled();
}

void updateEnabled()
{
    // The state is asked by name alone, so all fonts, and likewise all sizes, are enabled or
    // disabled together.
    for (const CommandEntry &e : commandEntries())
        if (e.action)
            e.action->setEnabled(MenuCommands::isBound(e.name));
}

// Meant to run once after build(): each call appends the items from index 1 upwards again.
void fillFontAndSizeMenus()
{
    const QStringList families = QFontDatabase::families();
    if (!families.isEmpty()) {
        // With the families A, B and C the Template becomes A at index 0, and B and C are added as
        // 1 and 2. With no family at all it keeps its placeholder caption.
        Menus::setCaption(QStringLiteral("FontsFont"), families.first(), 0);
        for (int i = 1; i < families.size(); ++i)
            addArrayItem(QStringLiteral("FontsFont"), QStringLiteral("SchriftFonts"), i, families.at(i));
    }
    const QList<int> &sizes = Preferences::schriftgroessen();
    // The caption is also the data: FSize_Action() reads the size back from it, so it has to begin
    // with the bare number. first() requires a list that is not empty.
    Menus::setCaption(QStringLiteral("FSize"), QString::number(sizes.first()), 0);
    for (int i = 1; i < sizes.size(); ++i)
        addArrayItem(QStringLiteral("FSize"), QStringLiteral("FontGroesse"), i, QString::number(sizes.at(i)));
    // The items just added have not been through the enabled check yet.
    updateEnabled();
}

// Takes the same route as the start window's menu entry, but without going through the action, so
// its enabled state plays no part.
QWidget *openStartWindow() { return Routing::bringUp(Routing::menuRoute(QStringLiteral("AblageJahrgangsdaten0"))); }

} // namespace MenuBar1

/*
 * Builds the report, quick and help menus of a window from fixed tables and refreshes them from
 * the control model on each paint. The tables fix the order and nesting, while captions, marks,
 * enabling and visibility come from GameForm. Menus and actions are made the first time their
 * control is found and reused afterwards, so repainting adds no duplicates. A choice travels back
 * through the callback of the latest paint as a control name and index. The quick menu can also be
 * popped up at the mouse pointer, once a paint has made it.
 */
#include "gamewindow/windows/GameFormMenus.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QObject>

#include <map>
#include <utility>
#include <vector>

#include "session/GameFormModel.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// One entry of a menu: an item of the model, or a submenu headed by a model control.
struct Entry {
  const char* name;
  // Both ends are included: 1 and 3 ask the model for indexes 1, 2 and 3, and index 0 is not
  // looked up.
  int first, last;    // the item array's indexes (first = last for a single item)
  const char* items;  // for a submenu: its items' array name; nullptr for an item
  bool checkable;
};

const Entry ReportsEntries[] = {{"BoxScoreReport", 0, 0, nullptr, false},
                                {"PbpReport", 0, 0, nullptr, false},
                                {"GameInjuryReport", 0, 0, nullptr, false},
                                {"TenMinuteTickerMenu", 0, 0, nullptr, false}};

// A range with null items stays in the menu itself: ExtraDisplayBox, 0 to 1, gives two
// neighbouring entries and no submenu.
const Entry QuickEntries[] = {
    {"HorizontalVerticalSwitchMenu", 0, 2, "GameScreenMenuSUB", true},
    {"ZoomMenuTop", 0, 18, "ZoomMenu", false},
    {"ChalkboardOnOff", 0, 0, nullptr, true},
    {"ExpandedFieldDuringVideoMenu", 0, 0, nullptr, true},
    {"NarratorOnOff", 0, 0, nullptr, true},
    {"NarratorSynopsisMenu", 0, 0, nullptr, true},
    {"SoundEffectsMenu", 0, 0, nullptr, true},
    {"RefereeAnnouncementsMenu", 0, 0, nullptr, true},
    {"VideoReplayMenu", 0, 0, nullptr, false},
    {"CardsMenu", 0, 0, nullptr, false},
    {"ExtraDisplayBox", 0, 1, nullptr, true},
    {"PlayerIconTextMENU", 0, 3, "PlayerIconTextSUBMENU", true},
    {"VistorColorSchemeMENU", 1, 3, "VistorColorSchemeSubMENU", true},
    {"HomeColorSchemeMENU", 1, 3, "HomeColorSchemeSubMENU", true},
    {"QuickGamePreferenceMenu", 0, 0, nullptr, false},
    {"QuickBoxScore", 0, 0, nullptr, false},
};

const Entry HelpEntries[] = {{"FootballManualMenu", 0, 0, nullptr, false},
                             {"StrategyGuideMenu", 0, 0, nullptr, false},
                             {"GridvaneKeyMenu", 0, 0, nullptr, false}};

// Takes the item array's name, not that of the submenu's heading. Checkable items outside these
// arrays switch on and off independently.
bool IsOneChoiceOfMany(const std::string& items) {
  return items == "GameScreenMenuSUB" || items == "VistorColorSchemeSubMENU" || items == "HomeColorSchemeSubMENU" ||
         items == "PlayerIconTextSUBMENU";
}

// QString::fromStdString reads UTF-8, so the model's code page 1252 text is converted first: the
// single byte E9 becomes C3 A9 and shows as é.
QString Shown(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }

// The menus of one window, kept as a child of it.
class ExtraMenus : public QObject {
 public:
  explicit ExtraMenus(QMainWindow& window) : QObject(&window), window_(window) {
    // Find looks for this name among the window's children; without it every paint would add
    // another set of menus.
    setObjectName(QStringLiteral("GameFormExtraMenus"));
  }

  void Paint(const std::function<void(const std::string&, int)>& choose) {
    // Stored before the menus are painted and kept until the next paint, so whatever the callback
    // refers to must stay valid that long.
    choose_ = choose;
    PaintTop("GAMEREPORTS", ReportsEntries, std::size(ReportsEntries));
    PaintTop("QuickMenu", QuickEntries, std::size(QuickEntries));
    PaintTop("HelpMenu", HelpEntries, std::size(HelpEntries));
  }

  QMenu* Quick() const {
    // Uses find rather than operator[], so that asking before the first paint leaves no null entry
    // behind.
    auto it = tops_.find("QuickMenu");
    return it == tops_.end() ? nullptr : it->second;
  }

 private:
  QMenu* Top(const std::string& name) {
    // For a new name operator[] inserts a null pointer; through the reference, the menu made below
    // lands in that same slot.
    QMenu*& menu = tops_[name];
    if (menu == nullptr) {
      menu = window_.menuBar()->addMenu(QString());
      menu->setObjectName(QString::fromStdString(name));
    }
    return menu;
  }

  QMenu* Sub(QMenu* parent, const std::string& name) {
    QMenu*& menu = subs_[name];
    if (menu == nullptr) {
      menu = parent->addMenu(QString());
      menu->setObjectName(QString::fromStdString(name));
    }
    return menu;
  }

  // The action of model item (name, index) in `menu`, made on first use.
  QAction* Item(QMenu* menu, const std::string& name, int index, bool checkable) {
    // The key is the item array's name with the index, such as ZoomMenu and 5. New actions go to
    // the end of the menu, so the order of first creation is the order shown.
    QAction*& action = items_[{name, index}];
    if (action == nullptr) {
      action = menu->addAction(QString());
      action->setObjectName(QString::fromStdString(name + "_" + std::to_string(index)));
      action->setCheckable(checkable);
      // Items that choose one of several (the field display, a team's colours, the markers'
      // caption) show the one in use as chosen; choosing it again keeps it.
      if (checkable && IsOneChoiceOfMany(name)) {
        QActionGroup*& group = groups_[name];
        if (group == nullptr) {
          group = new QActionGroup(menu);
          group->setExclusive(true);
        }
        group->addAction(action);
      }
      // Qt emits triggered when the user picks an action but not from setChecked, so the marks set
      // while painting do not come back as choices. The name and index are copied because the
      // caller's strings may be gone by then.
      connect(action, &QAction::triggered, this, [this, name, index] {
        if (choose_) choose_(name, index);
      });
    }
    return action;
  }

  // The control must not be null; both callers check it first.
  static void Update(QAction* action, const FormControl* c) {
    action->setText(Shown(c->Caption));
    action->setEnabled(c->Enabled);
    // An item without a caption is hidden even when its control is visible, so unused places of an
    // array leave no blank lines.
    action->setVisible(c->Visible && !c->Caption.empty());
    if (action->isCheckable()) action->setChecked(c->Checked);
  }

  void PaintTop(const std::string& name, const Entry* entries, std::size_t count) {
    const FormControl* title = GameForm.Find(name);
    // Without a title control nothing is made, and a menu made earlier stays as it was last
    // painted.
    if (title == nullptr) return;
    QMenu* menu = Top(name);
    menu->setTitle(Shown(title->Caption));
    menu->menuAction()->setEnabled(title->Enabled);
    menu->menuAction()->setVisible(title->Visible);
    for (std::size_t e = 0; e < count; ++e) {
      const Entry& entry = entries[e];
      if (entry.items != nullptr) {
        const FormControl* head = GameForm.Find(entry.name);
        if (head == nullptr) continue;
        QMenu* sub = Sub(menu, entry.name);
        sub->setTitle(Shown(head->Caption));
        sub->menuAction()->setEnabled(head->Enabled);
        sub->menuAction()->setVisible(head->Visible);
        for (int i = entry.first; i <= entry.last; ++i) {
          // The heading only titles the submenu; the items are looked up, and later reported,
          // under their own array's name. An index the model lacks is skipped, so arrays may have
          // gaps.
          const FormControl* c = GameForm.Find(entry.items, i);
          if (c != nullptr) Update(Item(sub, entry.items, i, entry.checkable), c);
        }
        continue;
      }
      for (int i = entry.first; i <= entry.last; ++i) {
        const FormControl* c = GameForm.Find(entry.name, i);
        if (c != nullptr) Update(Item(menu, entry.name, i, entry.checkable), c);
      }
    }
  }

  QMainWindow& window_;
  std::function<void(const std::string&, int)> choose_;
  std::map<std::string, QMenu*> tops_;
  std::map<std::string, QMenu*> subs_;
  std::map<std::pair<std::string, int>, QAction*> items_;
  std::map<std::string, QActionGroup*> groups_;
};

ExtraMenus* Find(QMainWindow& window) {
  QObject* child = window.findChild<QObject*>(QStringLiteral("GameFormExtraMenus"), Qt::FindDirectChildrenOnly);
  // ExtraMenus has no Q_OBJECT macro, so qobject_cast cannot be used for it. A null child simply
  // gives null.
  return dynamic_cast<ExtraMenus*>(child);
}

}  // namespace

void PaintGameFormExtraMenus(QMainWindow& window, const std::function<void(const std::string&, int)>& choose) {
  ExtraMenus* menus = Find(window);
  // Not deleted here: the constructor makes the window its parent, which destroys it along with
  // the window.
  if (menus == nullptr) menus = new ExtraMenus(window);
  menus->Paint(choose);
}

QMenu* GameFormQuickMenu(QMainWindow& window) {
  ExtraMenus* menus = Find(window);
  return menus != nullptr ? menus->Quick() : nullptr;
}

void PopUpGameFormQuickMenu(QMainWindow& window) {
  // popup returns at once instead of waiting for a choice; the choice arrives later through the
  // callback.
  if (QMenu* quick = GameFormQuickMenu(window)) quick->popup(QCursor::pos());
}

}  // namespace gv

/*
 * Builds the modal window where the user ticks players and picks a card size and statistics choice
 * before printing. The window keeps no model of its own: the shared PlayerCardPrint state holds
 * captions, items, marks and options, and free functions act on it. Activate prepares that state
 * and fills the window; each command other than exit then copies the ticks into the state, runs
 * its function and repaints from the result.
 */
#include "players/windows/FBPrintPlayerCards.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Texts.h"
#include "platform/qt/StockPictures.h"
#include "players/PlayerCardPrint.h"

namespace gv {

namespace {

// The state's texts are Windows-1252 bytes while Qt expects UTF-8, so an accented letter such as
// byte E9 must become C3 A9 first.
QString Q(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

template <class W>
W* Named(W* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

}  // namespace

// Only the fixed parts are built here. The list, the statistics choices and the team label stay
// empty until Activate runs.
FBPrintPlayerCards::FBPrintPlayerCards(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBPrintPlayerCards"));
  setWindowTitle(QStringLiteral("Print Player Cards"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  auto* football = Named(new QLabel(this), QStringLiteral("Image2"));
  football->setFixedSize(84, 75);
  ShowStockPicture(football, PrintCardFootballPicture);
  teamLabel_ = Named(new QLabel(this), QStringLiteral("TeamLabel"));
  QFont big = teamLabel_->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.4);
  teamLabel_->setFont(big);
  head->addWidget(football);
  head->addWidget(teamLabel_, 1);
  layout->addLayout(head);
  layout->addWidget(Named(new QLabel(QStringLiteral("Select Player Cards To Print. Click 'Print Cards' When Finished."), this),
                          QStringLiteral("Label1")));

  auto* body = new QHBoxLayout;
  list_ = Named(new QListWidget(this), QStringLiteral("PlayerList"));
  // The choice is carried by the check boxes, so row highlighting is turned off to avoid a second,
  // meaningless selection.
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  body->addWidget(list_, 1);
  auto* side = new QVBoxLayout;
  auto* frame = Named(new QGroupBox(QStringLiteral("Card Preferences"), this), QStringLiteral("Frame1"));
  auto* frameLayout = new QVBoxLayout(frame);
  const char* captions[] = {"Small ( 2 x 3.5 - Avery 8376)", "Large ( 5.5 x 4.25 - Avery 8387)"};
  for (int i = 0; i < 2; ++i) {
    // Sharing the frame as parent makes the two radio buttons exclude each other.
    options_[i] = Named(new QRadioButton(QString::fromUtf8(captions[i]), frame), QStringLiteral("CardOption(%1)").arg(i));
    frameLayout->addWidget(options_[i]);
    connect(options_[i], &QRadioButton::clicked, this, [i] { PlayerCardPrintChooseOption(i); });
  }
  stats_ = Named(new QComboBox(frame), QStringLiteral("Zlist"));
  frameLayout->addWidget(stats_);
  // The activated signal comes only from the user, so refilling the box or setting its index in
  // Paint does not write back to StatChoice.
  connect(stats_, &QComboBox::activated, this, [](int index) { PlayerCardPrint.StatChoice = index == 1 ? 1 : 0; });
  side->addWidget(frame);

  struct Command {
    const char* name;
    const char* caption;
  };
  const Command commands[] = {{"PrintCommand", "Print Cards"},
                              {"SelectAllCommand", "Select All Players"},
                              {"UnselectCommand", "Unselect All Players"},
                              {"InvertCommand", "Invert Selections"},
                              {"Command1", "E&xit"}};
  for (const Command& c : commands) {
    auto* button = Named(new QPushButton(QString::fromUtf8(c.caption), this), QString::fromUtf8(c.name));
    // Push buttons in a QDialog are auto-default, so without this the Enter key could trigger a
    // command such as printing.
    button->setAutoDefault(false);
    side->addWidget(button);
    const std::string name = c.name;
    connect(button, &QPushButton::clicked, this, [this, name] {
      // Exit only hides the window and returns before the ticks are copied to the state.
      if (name == "Command1") {
        hide();
        return;
      }
      // The ticks must be taken first: the inversion works on the marks in the state, and the
      // closing Paint would overwrite ticks not yet stored there.
      TakeMarks();
      if (name == "SelectAllCommand") PlayerCardPrintMarkAll(true);
      if (name == "UnselectCommand") PlayerCardPrintMarkAll(false);
      if (name == "InvertCommand") PlayerCardPrintInvert();
      if (name == "PrintCommand") PlayerCardPrintCommand();
      Paint();
    });
  }
  side->addStretch(1);
  body->addLayout(side);
  layout->addLayout(body, 1);
  resize(640, 520);
}

void FBPrintPlayerCards::Activate() {
  PlayerCardPrintActivate();
  // Activate can run again on the same window, and without clearing, the choices would be added
  // twice.
  stats_->clear();
  for (const char* choice : PlayerCardPrintStatChoices) stats_->addItem(QString::fromUtf8(choice));
  Paint();
}

// Stops at the shorter of the two: with 5 rows and 3 marks, only rows 0 to 2 are copied.
void FBPrintPlayerCards::TakeMarks() {
  PlayerCardPrintState& w = PlayerCardPrint;
  for (int k = 0; k < list_->count() && k < static_cast<int>(w.Marked.size()); ++k)
    w.Marked[static_cast<std::size_t>(k)] = list_->item(k)->checkState() == Qt::Checked;
}

void FBPrintPlayerCards::Paint() {
  const PlayerCardPrintState& w = PlayerCardPrint;
  setWindowTitle(Q(w.Caption));
  teamLabel_->setText(Q(w.TeamLabel));
  // Rows are rebuilt only when their number changes; otherwise the existing ones just get new
  // texts.
  if (list_->count() != static_cast<int>(w.Items.size())) {
    list_->clear();
    for (const std::string& item : w.Items) {
      auto* entry = new QListWidgetItem(Q(item), list_);
      entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    }
  } else {
    for (int k = 0; k < list_->count(); ++k) list_->item(k)->setText(Q(w.Items[static_cast<std::size_t>(k)]));
  }
  for (int k = 0; k < list_->count() && k < static_cast<int>(w.Marked.size()); ++k)
    list_->item(k)->setCheckState(w.Marked[static_cast<std::size_t>(k)] ? Qt::Checked : Qt::Unchecked);
  // Any CardOption other than 1 shows the small card. Setting the button from code does not emit
  // clicked, so the option handler is not run.
  options_[w.CardOption == 1 ? 1 : 0]->setChecked(true);
  stats_->setCurrentIndex(w.StatChoice);
}

void RegisterPrintPlayerCardsWindow() { RegisterModalDialog<FBPrintPlayerCards>("FBPrintPlayerCards"); }

}  // namespace gv

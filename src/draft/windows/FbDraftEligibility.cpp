/*
 * Shows four text boxes in a modal dialog and moves their contents to and from the stored
 * eligibility texts. The constructor builds the widgets once; Activate has to run before each
 * showing, because it alone fills the boxes. Ok passes the texts on as typed, so nothing is parsed
 * or range-checked here.
 */
#include "draft/windows/FbDraftEligibility.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "draft/DraftEligibility.h"
#include "draft/windows/DraftWindows.h"
#include "mainwindow/windows/ProgramTexture.h"
#include "platform/Texts.h"

namespace gv {

namespace {

constexpr double DesignWidth = 4800;
constexpr double DesignHeight = 3600;
constexpr double WidthFactor = 0.4;

// Texts outside the dialog are code page 1252 and reach a QString by way of UTF-8; FromQ makes the
// same trip backwards.
QString Q(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
std::string FromQ(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

QLineEdit* Box(QWidget* parent, const char* name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

}  // namespace

FbDraftEligibility::FbDraftEligibility(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbDraftEligibility"));
  setWindowTitle(QStringLiteral("Set Player Draft Eligibility"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  DressWithProgramTexture(*this, true);
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QGroupBox(QStringLiteral("Set Player Eligibility Range"), this);
  frame->setObjectName(QStringLiteral("Frame1"));
  auto* grid = new QGridLayout(frame);
  auto label = [frame](const char* text, const char* name) {
    auto* l = new QLabel(QString::fromLatin1(text), frame);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  grid->addWidget(label("Min", "MinLabel"), 0, 1);
  grid->addWidget(label("Max", "MaxLabel"), 0, 2);
  grid->addWidget(label("Age", "AgeLabel"), 1, 0);
  grid->addWidget(label("Year", "YearLabel"), 2, 0);
  ageMin_ = Box(frame, "AgeMinText");
  ageMax_ = Box(frame, "AgeMaxText");
  yearMin_ = Box(frame, "YearMinText");
  yearMax_ = Box(frame, "YearMaxText");
  grid->addWidget(ageMin_, 1, 1);
  grid->addWidget(ageMax_, 1, 2);
  grid->addWidget(yearMin_, 2, 1);
  grid->addWidget(yearMax_, 2, 2);
  layout->addWidget(frame);
  auto* ok = new QPushButton(QStringLiteral("Ok"), this);
  ok->setObjectName(QStringLiteral("Command1"));
  // Qt makes dialog buttons auto-default, so Enter in a text box would otherwise press Ok and
  // store half-typed bounds.
  ok->setAutoDefault(false);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  connect(ok, &QPushButton::clicked, this, [this] {
    // The texts are positional: both age bounds come before both year bounds, minimum first.
    StoreDraftEligibility({FromQ(ageMin_->text()), FromQ(ageMax_->text()), FromQ(yearMin_->text()), FromQ(yearMax_->text())});
    hide();
  });
  resize(DraftWindowSize(DesignWidth, DesignHeight, WidthFactor));
}

void FbDraftEligibility::Activate() {
  // Sizing again at each opening also undoes a resize the user made last time.
  resize(DraftWindowSize(DesignWidth, DesignHeight, WidthFactor));
  // Overwrites anything typed and abandoned at the last showing.
  const DraftEligibilityTexts t = DraftEligibilityBoxTexts();
  ageMin_->setText(Q(t.AgeMin));
  ageMax_->setText(Q(t.AgeMax));
  yearMin_->setText(Q(t.YearMin));
  yearMax_->setText(Q(t.YearMax));
}

}  // namespace gv

/*
 * Builds a fixed-size modal dialog that shows the shared TranslationEditor state and leaves the
 * rules to the core. Typing or saving calls a core function first, and Redraw then copies the
 * resulting text, label and enabled flags back into the widgets. The core's text is Windows-1252,
 * so strings are converted each time they cross between it and Qt. Activate resets the core before
 * painting, since the same dialog is shown again and again.
 */
#include "narration/windows/FbTranslationEditor.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>

#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "narration/TranslationEditor.h"
#include "platform/Texts.h"

namespace gv {

namespace {

QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
std::string Bytes(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

}  // namespace

FbTranslationEditor::FbTranslationEditor(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbTranslationEditor"));
  setWindowTitle(QStringLiteral("Narrator Translation Editor"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  setFixedSize(500, 260);

  Named(new QLabel(QStringLiteral("Player, Team or Word to Translate"), this), "Label1")->setGeometry(16, 12, 280, 20);
  nameText_ = Named(new QLineEdit(this), "NameText");
  nameText_->setGeometry(16, 34, 280, 24);
  Named(new QLabel(QStringLiteral("Translation"), this), "Label2")->setGeometry(16, 68, 280, 20);
  translationText_ = Named(new QLineEdit(this), "TranslationText");
  translationText_->setGeometry(16, 90, 280, 24);
  Named(new QLabel(QStringLiteral("Note: Text is not case sensitive."), this), "Label3")->setGeometry(16, 124, 280, 20);
  nameSpeech_ = NamedButton(this, "NameSpeechCommand", "Test Current Pronunciation");
  nameSpeech_->setGeometry(306, 32, 180, 28);
  testTranslation_ = NamedButton(this, "TestTranslationCommand", "Test Translation");
  testTranslation_->setGeometry(306, 88, 180, 28);
  saveTranslation_ = NamedButton(this, "SaveTranslationCommand", "Save");
  saveTranslation_->setGeometry(16, 156, 120, 30);
  auto* exit = NamedButton(this, "ExitCommand", "Exit");
  exit->setGeometry(366, 156, 120, 30);
  saveLabel_ = Named(new QLabel(QStringLiteral("Translation Saved"), this), "TranslationSaveLabel");
  saveLabel_->setGeometry(16, 200, 470, 40);
  saveLabel_->setWordWrap(true);

  // Only the user's typing runs the change handlers; the code's own changes go through the core.
  connect(nameText_, &QLineEdit::textEdited, this, [this](const QString& text) {
    TranslationNameChanged(Bytes(text));
    Redraw();
  });
  connect(translationText_, &QLineEdit::textEdited, this, [this](const QString& text) {
    TranslationTextChanged(Bytes(text));
    Redraw();
  });
  // The two tests paint nothing afterwards, so a state change made inside them would stay unseen
  // until the next Redraw.
  connect(nameSpeech_, &QPushButton::clicked, this, [] { TestCurrentPronunciation(); });
  connect(testTranslation_, &QPushButton::clicked, this, [] { TestTranslation(); });
  connect(saveTranslation_, &QPushButton::clicked, this, [this] {
    SaveTranslation();
    Redraw();
  });
  connect(exit, &QPushButton::clicked, this, [this] {
    // done ends a running exec with Accepted but does not delete the dialog, so the widgets keep
    // their text until the next Activate.
    done(QDialog::Accepted);
    hide();
  });
}

FbTranslationEditor::~FbTranslationEditor() = default;

void FbTranslationEditor::Activate() {
  ActivateTranslationEditor();
  Redraw();
}

void FbTranslationEditor::Redraw() {
  const TranslationEditorState& e = TranslationEditor;
  // setText moves the caret to the end, so a box that already matches is left alone: typing i
  // inside Smth gives Smith, and if the core holds Smith too, the caret stays after the i. When
  // setText does run it emits no textEdited, so Redraw cannot set off the change handlers again.
  if (Bytes(nameText_->text()) != e.NameText) nameText_->setText(Text(e.NameText));
  if (Bytes(translationText_->text()) != e.TranslationText) translationText_->setText(Text(e.TranslationText));
  saveLabel_->setText(Text(e.SaveLabel));
  nameSpeech_->setEnabled(e.TestCurrentEnabled);
  testTranslation_->setEnabled(e.TestTranslationEnabled);
  saveTranslation_->setEnabled(e.SaveEnabled);
}

void RegisterFbTranslationEditor() { RegisterModalDialog<FbTranslationEditor>("FbTranslationEditor"); }

}  // namespace gv

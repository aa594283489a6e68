// The document maker: turns the program's Markdown documents into the PDFs the Help menus
// open. Qt Gui only, on the offscreen platform, so it runs on a build machine without a display.
//
//   manualpdf <output.pdf> <title> <edition year> <chapter.md>...
//
// The PDF has a title page, a "Contents" page listing every level-1 and level-2 heading with
// the page it lands on, then the chapters (each level-1 heading starts a page), with the page
// number in every page's footer. A heading never ends a page: it goes to the next with its text.
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>

#include <cstdio>
#include <string>
#include <vector>

#include "app/ToolUsage.h"

namespace {

struct ManualHeading {
  int level = 0;
  QString text;
  int page = 0;
};

constexpr const char* ManualBodyFamily = "DejaVu Sans";
constexpr const char* ManualCodeFamily = "DejaVu Sans Mono";
constexpr double ManualMarginPoints = 54;  // three quarters of an inch

QString ManualReadText(const QString& path, bool* ok) {
  QFile file(path);
  *ok = file.open(QIODevice::ReadOnly);
  return *ok ? QString::fromUtf8(file.readAll()) : QString();
}

// The contents lines after the "Contents" heading, each heading's page set at the right edge;
// the placeholder "000" keeps the first layout's line widths, so filling in the real pages moves
// nothing.
void ManualInsertContents(QTextDocument& doc, const std::vector<ManualHeading>& headings, bool withPages) {
  QTextBlock heading = doc.begin();
  while (heading.isValid() && !(heading.blockFormat().headingLevel() == 1 && heading.text() == "Contents"))
    heading = heading.next();
  if (!heading.isValid()) return;
  QTextCursor cursor(heading);
  cursor.movePosition(QTextCursor::EndOfBlock);
  // Tab positions count in the screen's pixels, the page in the writer's dots.
  const QPaintDevice* device = doc.documentLayout()->paintDevice();
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double toTabUnits = device != nullptr && screen != nullptr
                                ? screen->logicalDotsPerInchY() / device->logicalDpiY()
                                : 1.0;
  const double width = doc.pageSize().width();
  for (const ManualHeading& h : headings) {
    QTextBlockFormat line;
    const double indent = h.level == 1 ? 0 : width / 20;
    line.setTabPositions({QTextOption::Tab((width - indent - width / 100) * toTabUnits, QTextOption::RightTab)});
    line.setLeftMargin(indent);
    line.setTopMargin(h.level == 1 ? 8 : 1);
    QTextCharFormat chars;
    chars.setFontWeight(h.level == 1 ? QFont::Bold : QFont::Normal);
    cursor.insertBlock(line, chars);
    const QString page = withPages ? QString::number(h.page) : QStringLiteral("000");
    cursor.insertText(h.text + QLatin1Char('\t') + page, chars);
  }
}

// The page (one-based) a block's first line prints on. The block's box starts where the block
// was placed, but a line that no longer fits on that page is moved down within the block to the
// next page's top, so the box's top can lie a page before the text: the first line decides.
int ManualPageOf(QTextDocument& doc, const QTextBlock& b) {
  const QRectF box = doc.documentLayout()->blockBoundingRect(b);
  double top = box.top();
  const QTextLayout* layout = b.layout();
  // The line's middle: a line never straddles two pages.
  if (layout != nullptr && layout->lineCount() > 0)
    top += layout->lineAt(0).y() + layout->lineAt(0).height() / 2;
  return static_cast<int>(top / doc.pageSize().height()) + 1;
}

// The chapters' first heading: the first heading after the "Contents" heading and its lines.
QTextBlock ManualFirstChapterBlock(QTextDocument& doc) {
  QTextBlock b = doc.begin();
  while (b.isValid() && !(b.blockFormat().headingLevel() == 1 && b.text() == QStringLiteral("Contents"))) b = b.next();
  if (b.isValid()) b = b.next();
  while (b.isValid() && b.blockFormat().headingLevel() == 0) b = b.next();
  return b;
}

// A heading printed last on its page, its text beginning on the next, moves to that page. A
// run of headings (a heading right under another) moves together. Moving a heading down only
// moves what follows it, so one pass from the front sees every case.
void ManualKeepHeadingsWithTheirText(QTextDocument& doc) {
  for (QTextBlock b = ManualFirstChapterBlock(doc); b.isValid(); b = b.next()) {
    if (b.blockFormat().headingLevel() == 0) continue;
    QTextBlock last = b;
    while (last.next().isValid() && last.next().blockFormat().headingLevel() != 0) last = last.next();
    const QTextBlock text = last.next();
    if (text.isValid() && !(b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) &&
        ManualPageOf(doc, b) < ManualPageOf(doc, text)) {
      QTextCursor c(b);
      QTextBlockFormat f = b.blockFormat();
      f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
      c.setBlockFormat(f);
    }
    b = last;
  }
}

// The whole document: title page, contents, chapters, from one Markdown text; the title
// page's three lines are then set large and centred, the last one ending the page.
void ManualBuildDocument(QTextDocument& doc, const QString& title, const QString& edition, const QString& body,
                         const std::vector<ManualHeading>& headings, bool withPages) {
  const QString titlePage = QStringLiteral("Gridvane! ZO Daredizo\n\n%1\n\nEdition %2\n\n").arg(title, edition);
  doc.setMarkdown(titlePage + QStringLiteral("# Contents\n\n") + body);
  ManualInsertContents(doc, headings, withPages);
  const struct {
    double points;
    bool bold;
    double topMargin;
  } lines[] = {{30, true, 200}, {22, false, 40}, {16, false, 30}};
  QTextBlock b = doc.begin();
  for (int i = 0; i < 3 && b.isValid(); ++i, b = b.next()) {
    QTextCursor c(b);
    QTextBlockFormat f = b.blockFormat();
    f.setAlignment(Qt::AlignHCenter);
    f.setTopMargin(lines[i].topMargin);
    if (i == 2) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysAfter);
    c.setBlockFormat(f);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat chars;
    chars.setFontPointSize(lines[i].points);
    chars.setFontWeight(lines[i].bold ? QFont::Bold : QFont::Normal);
    c.mergeCharFormat(chars);
  }
  // Every level-1 heading after the contents opens a page.
  bool pastContents = false;
  for (; b.isValid(); b = b.next()) {
    if (b.blockFormat().headingLevel() != 1) continue;
    if (!pastContents) {
      pastContents = true;
      continue;
    }
    QTextCursor c(b);
    QTextBlockFormat f = b.blockFormat();
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.setBlockFormat(f);
  }
  ManualKeepHeadingsWithTheirText(doc);
}

// Each level-1/level-2 heading of the chapters (after the contents) with the page it prints on.
std::vector<ManualHeading> ManualHeadingsOf(QTextDocument& doc) {
  std::vector<ManualHeading> out;
  for (QTextBlock b = ManualFirstChapterBlock(doc); b.isValid(); b = b.next()) {
    const int level = b.blockFormat().headingLevel();
    if (level < 1 || level > 2) continue;
    out.push_back({level, b.text(), ManualPageOf(doc, b)});
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  constexpr const char* Usage =
      "usage: manualpdf <output.pdf> <title> <edition year> <chapter.md>...\n"
      "Makes the PDF of the chapters named, with a title page and its contents.\n";
  if (gv::AnsweredHelp(argc, argv, Usage)) return 0;
  const gv::ToolArguments arguments = gv::ReadToolArguments("manualpdf", argc, argv, {}, 4, 1 << 20, Usage);
  if (!arguments.Usable) return gv::ToolUsageStatus;
  // Every chapter and the output's folder are there before anything is made.
  if (!gv::FileCanBeWritten("manualpdf", arguments.Operands[0])) return gv::ToolUsageStatus;
  for (std::size_t i = 3; i < arguments.Operands.size(); ++i)
    if (!gv::PathIsThere("manualpdf", arguments.Operands[i])) return gv::ToolUsageStatus;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString output = QString::fromStdString(arguments.Operands[0]);
  const QString title = QString::fromStdString(arguments.Operands[1]);
  const QString edition = QString::fromStdString(arguments.Operands[2]);
  QString body;
  for (std::size_t i = 3; i < arguments.Operands.size(); ++i) {
    bool ok = false;
    const QString text = ManualReadText(QString::fromStdString(arguments.Operands[i]), &ok);
    if (!ok) {
      std::fprintf(stderr, "manualpdf: cannot read %s\n", arguments.Operands[i].c_str());
      return 1;
    }
    body += text + QStringLiteral("\n\n");
  }

  const QString partial = output + QStringLiteral(".partial");
  QFile::remove(partial);
  {
    QPdfWriter writer(partial);
    writer.setTitle(QStringLiteral("Gridvane! ZO Daredizo ") + title);
    writer.setCreator(QStringLiteral("Gridvane! ZO Daredizo manualpdf"));
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(ManualMarginPoints, ManualMarginPoints, ManualMarginPoints,
                                               ManualMarginPoints),
                                     QPageLayout::Point));
    const QRect paintRect = writer.pageLayout().paintRectPixels(writer.resolution());
    // The footer takes the page's last lines.
    const double footerHeight = writer.resolution() * 0.4;
    const QSizeF bodySize(paintRect.width(), paintRect.height() - footerHeight);

    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&writer);
    QFont font(QString::fromLatin1(ManualBodyFamily), 11);
    // No ligatures: a reader searching or copying the PDF's text finds "fi" as two letters.
    font.setStyleStrategy(QFont::PreferNoShaping);
    doc.setDefaultFont(font);
    doc.setDefaultStyleSheet(QStringLiteral("code, pre { font-family: '%1'; }").arg(ManualCodeFamily));
    doc.setPageSize(bodySize);
    doc.setDocumentMargin(0);

    // First pass: the headings' pages with placeholders; then again with the pages filled in,
    // until they stand still (a second pass is the usual end).
    std::vector<ManualHeading> headings;
    {
      QTextDocument plain;
      plain.setMarkdown(body);
      for (QTextBlock b = plain.begin(); b.isValid(); b = b.next()) {
        const int level = b.blockFormat().headingLevel();
        if (level == 1 || level == 2) headings.push_back({level, b.text(), 0});
      }
    }
    ManualBuildDocument(doc, title, edition, body, headings, false);
    for (int pass = 0; pass < 4; ++pass) {
      doc.setPageSize(bodySize);
      std::vector<ManualHeading> found = ManualHeadingsOf(doc);
      bool same = found.size() == headings.size();
      for (size_t i = 0; same && i < found.size(); ++i) same = found[i].page == headings[i].page;
      headings = found;
      ManualBuildDocument(doc, title, edition, body, headings, true);
      doc.setPageSize(bodySize);
      if (same && pass > 0) break;
    }

    QPainter painter(&writer);
    QFont footerFont(QString::fromLatin1(ManualBodyFamily), 9);
    const int pages = doc.pageCount();
    for (int page = 0; page < pages; ++page) {
      if (page > 0) writer.newPage();
      painter.save();
      painter.translate(0, -page * bodySize.height());
      QAbstractTextDocumentLayout::PaintContext context;
      // The layout draws every block touching the clip, and the PDF keeps clipped text where a
      // text reader still finds it: a block beginning exactly at the next page's top must not
      // count as touching this one.
      context.clip = QRectF(0, page * bodySize.height() + 0.5, bodySize.width(), bodySize.height() - 1);
      painter.setClipRect(QRectF(0, page * bodySize.height(), bodySize.width(), bodySize.height()));
      doc.documentLayout()->draw(&painter, context);
      painter.restore();
      // The title page carries no number.
      if (page == 0) continue;
      painter.setFont(footerFont);
      painter.drawText(QRectF(0, paintRect.height() - footerHeight * 0.6, bodySize.width(), footerHeight * 0.6),
                       Qt::AlignHCenter | Qt::AlignBottom, QString::number(page + 1));
    }
    painter.end();
  }
  QFile::remove(output);
  if (!QFile::rename(partial, output)) {
    std::fprintf(stderr, "manualpdf: cannot write %s\n", arguments.Operands[0].c_str());
    return 1;
  }
  return 0;
}

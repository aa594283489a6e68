#pragma once
// The page printer on Qt: the system's default printer, or, when there is none, PDF files
// (one a document, numbered after the first) that the user names once for the whole run.
#include <QString>

#include <memory>
#include <string>

#include "platform/PagePrinter.h"

class QPainter;
class QPrinter;

namespace gv {

class QtPagePrinter final : public PagePrinter {
 public:
  QtPagePrinter();
  ~QtPagePrinter() override;

  bool StartRun(const std::string& documentName) override;
  void SetLandscape(bool landscape) override;
  double PageWidth() override;
  double PageHeight() override;
  double TextWidth(const std::string& text) override;
  double TextHeight(const std::string& text) override;
  bool StockPictureSize(const std::string& name, double& width, double& height) override;
  bool PictureFileSize(const std::string& winPath, double& width, double& height) override;
  bool PaintStockPicture(const std::string& name, double x, double y, double width, double height) override;
  bool PaintPictureFile(const std::string& winPath, double x, double y, double width, double height) override;
  void NewPage() override;
  bool EndDocument() override;

  // Prints straight into PDF files from this host path, asking nothing; empty: the default
  // printer, else ask the user.
  std::string pdfHostPath;

 protected:
  void DrawText(double x, double y, const std::string& text) override;

 private:
  bool BeginPage();
  double Scale() const;  // device pixels per twip
  bool PaintImage(const QString& file, double x, double y, double width, double height);

  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  bool landscape_ = false;
  bool failed_ = false;
  QString pdfBase_;  // empty: a real printer
  int documentNumber_ = 0;
};

}  // namespace gv

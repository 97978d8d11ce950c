// The printers through the toolkit's print support: its printer for system
// printers and PDF files, and its print dialog.

#include "platform/ui/print_backend.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QCheckBox>
#include <QChildEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>
#include <utility>

namespace {

using vyx::PrinterChoice;

// The papers Print Setup has always named so; any other paper goes by the
// toolkit's key for it ("A6", "Tabloid", "LegalExtra").
const struct {
    QPageSize::PageSizeId id;
    const char* name;
} kPapers[] = {
    {QPageSize::Letter, "Letter"}, {QPageSize::Legal, "Legal"}, {QPageSize::Executive, "Executive"},
    {QPageSize::A3, "A3"},         {QPageSize::A4, "A4"},       {QPageSize::A5, "A5"},
    {QPageSize::B5, "B5"}};

// A PDF's border when none was typed: a quarter inch, where the printers
// of the original system began.
constexpr double kPdfBorderPoints = 18;

QString PaperName(const QPageSize& size) {
    for (const auto& paper : kPapers)
        if (paper.id == size.id())
            return paper.name;
    return size.id() == QPageSize::Custom ? size.name() : size.key();
}

// The paper `choice` names, else a paper of its size; invalid when it
// gives neither.
QPageSize PaperOf(const PrinterChoice& choice) {
    if (!choice.paper.isEmpty()) {
        for (const auto& known : kPapers)
            if (choice.paper.compare(known.name, Qt::CaseInsensitive) == 0)
                return QPageSize(known.id);
        for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
            const auto paper = static_cast<QPageSize::PageSizeId>(id);
            if (paper != QPageSize::Custom && QPageSize::key(paper) == choice.paper)
                return QPageSize(paper);
        }
    }
    if (choice.paperPoints.width() > 0 && choice.paperPoints.height() > 0)
        return QPageSize(choice.paperPoints, QPageSize::Point, choice.paper, QPageSize::ExactMatch);
    return QPageSize();
}

QPageLayout::Orientation OrientationOf(const PrinterChoice& choice) {
    return choice.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// A PDF's sheet: the paper and orientation chosen (Letter when no paper
// was), 600 dpi, the border typed, else a quarter inch: x = 0 lies that
// far in from the paper's edge.
void SetUpPdfPage(QPagedPaintDevice& device, const PrinterChoice& choice) {
    QPageSize paper = PaperOf(choice);
    if (!paper.isValid())
        paper = QPageSize(QPageSize::Letter);
    const QMarginsF quarterInch(kPdfBorderPoints, kPdfBorderPoints, kPdfBorderPoints,
                                kPdfBorderPoints);
    QPageLayout layout(paper, OrientationOf(choice), choice.margins.value_or(quarterInch),
                       QPageLayout::Point);
    // A border that leaves nothing to print on is not the user's sheet.
    if (layout.paintRect().isEmpty())
        layout.setMargins(quarterInch);
    device.setPageLayout(layout);
}

// A system printer's sheet and copies: the paper chosen (else the
// printer's own), the orientation chosen, the border typed (else the
// printer's own).
void SetUpPrinterPage(QPrinter& printer, const PrinterChoice& choice) {
    const QPageSize paper = PaperOf(choice);
    if (paper.isValid())
        printer.setPageSize(paper);
    printer.setPageOrientation(OrientationOf(choice));
    if (choice.margins)
        printer.setPageMargins(*choice.margins, QPageLayout::Point);
    printer.setCopyCount(std::max(1, choice.copies));
    printer.setCollateCopies(choice.collate);
    printer.setColorMode(choice.grayscale ? QPrinter::GrayScale : QPrinter::Color);
}

// The printer a dialog starts from: `preferred`'s printer, paper, border
// and orientation, and for a PDF the file `outputFile`. Everything is set
// before the dialog is made, since the dialog reads the sheet it shows
// from the printer when it is made.
void Prefer(QPrinter& printer, const PrinterChoice& preferred, const QString& outputFile) {
    if (preferred.IsPdf()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(600);
        printer.setFullPage(false);
        SetUpPdfPage(printer, preferred);
        if (!outputFile.isEmpty())
            printer.setOutputFileName(outputFile);
    } else {
        printer.setPrinterName(preferred.printerName);
        SetUpPrinterPage(printer, preferred);
    }
}

// Points in one of the units a page's size or margins are given in. The
// toolkit's own conversion to points rounds to whole points, which would
// move a custom paper or a border typed in millimetres each time it is
// kept.
double PointsPer(QPageLayout::Unit unit) {
    switch (unit) {
    case QPageLayout::Millimeter:
        return 72 / 25.4;
    case QPageLayout::Point:
        return 1;
    case QPageLayout::Inch:
        return 72;
    case QPageLayout::Pica:
        return 12;
    case QPageLayout::Didot:
        return 1.065826771;
    case QPageLayout::Cicero:
        return 12.789921252;
    }
    return 1;
}

// What the user chose in a dialog over `printer`: any paper the dialog
// offers, by its name and its size, and the border typed. A PDF is one
// copy in colour: the dialog offers no more for it.
PrinterChoice ChoiceOf(const QPrinter& printer) {
    PrinterChoice choice;
    if (printer.outputFormat() == QPrinter::PdfFormat)
        choice.outputFile = printer.outputFileName();
    else
        choice.printerName = printer.printerName();
    const QPageLayout layout = printer.pageLayout();
    const QPageSize paper = layout.pageSize();
    choice.paper = PaperName(paper);
    choice.paperPoints =
        paper.definitionSize() * PointsPer(static_cast<QPageLayout::Unit>(paper.definitionUnits()));
    choice.landscape = layout.orientation() == QPageLayout::Landscape;
    choice.margins = layout.margins() * PointsPer(layout.units());
    if (!choice.IsPdf()) {
        choice.copies = std::max(1, printer.copyCount());
        choice.collate = printer.collateCopies();
        choice.grayscale = printer.colorMode() == QPrinter::GrayScale;
    }
    return choice;
}

// A system printer: the toolkit's printer sends it the job.
class PrinterDevice : public vyx::IPrinterDevice {
public:
    explicit PrinterDevice(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer)) {}
    QPaintDevice& Device() override { return *m_printer; }
    vyx::PrinterPage Page() const override {
        const int dpi = m_printer->resolution();
        const QPageLayout layout = m_printer->pageLayout();
        return {dpi, layout.fullRectPixels(dpi), layout.paintRectPixels(dpi)};
    }
    void SetDocName(const QString& name) override { m_printer->setDocName(name); }
    bool NewPage() override { return m_printer->newPage(); }
    void Abort() override { m_printer->abort(); }
    QByteArray TakePdf() override { return QByteArray(); }

private:
    std::unique_ptr<QPrinter> m_printer;
};

// A PDF file, written into memory: the layer puts the finished bytes on
// disk, whole or not at all.
class PdfDevice : public vyx::IPrinterDevice {
public:
    explicit PdfDevice(const PrinterChoice& choice) : m_writer(&m_bytes) {
        m_bytes.open(QIODevice::WriteOnly);
        m_writer.setResolution(600);
        SetUpPdfPage(m_writer, choice);
    }
    QPaintDevice& Device() override { return m_writer; }
    vyx::PrinterPage Page() const override {
        const int dpi = m_writer.resolution();
        const QPageLayout layout = m_writer.pageLayout();
        return {dpi, layout.fullRectPixels(dpi), layout.paintRectPixels(dpi)};
    }
    void SetDocName(const QString& name) override { m_writer.setTitle(name); }
    bool NewPage() override { return m_writer.newPage(); }
    void Abort() override { m_aborted = true; }
    QByteArray TakePdf() override {
        QByteArray pdf = std::exchange(m_bytes.buffer(), QByteArray());
        return m_aborted ? QByteArray() : pdf;
    }

private:
    QBuffer m_bytes;
    QPdfWriter m_writer;
    bool m_aborted = false;
};

// Hides the tab of `dialog` whose page is named `name`; the page takes no
// room in the dialog either.
void HideTab(QWidget& dialog, const char* name) {
    for (auto* tabs : dialog.findChildren<QTabWidget*>())
        if (auto* page = tabs->findChild<QWidget*>(name); page && tabs->indexOf(page) >= 0) {
            tabs->setTabVisible(tabs->indexOf(page), false);
            page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        }
}

// The toolkit hands some choices to the system's print server alone, in
// the dialog's own printer: odd or even pages, a list of pages, pages per
// sheet, the job's options (hold, billing, priority, banner pages) and the
// printer's own settings. A job is printed on a printer set up anew from
// the choice the layer keeps, where they would be lost, so they are not
// offered; the print server's defaults hold. Two-sided printing is left to
// them too: the choice kept does not carry it.
void OfferNoServerOptions(QWidget& dialog) {
    if (auto* pageSet = dialog.findChild<QComboBox*>("pageSetCombo"))
        pageSet->setCurrentIndex(0);
    auto* pages = dialog.findChild<QAbstractButton*>("pagesRadioButton");
    auto* all = dialog.findChild<QAbstractButton*>("printAll");
    if (pages && all && pages->isChecked())
        all->setChecked(true);
    for (const char* name : {"pageSetLabel", "pageSetCombo", "pagesRadioButton", "pagesLineEdit",
                             "pagesPerSheetButtonGroup", "duplex"})
        if (auto* widget = dialog.findChild<QWidget*>(name)) {
            widget->setEnabled(false);
            widget->hide();
        }
    for (const char* page : {"QCupsJobWidget", "cupsPropertiesPage"})
        HideTab(dialog, page);
}

// The toolkit sizes a dialog before it is shown; what is hidden after that
// would leave its room empty. The dialog takes the height of what it shows.
void FitToWhatIsShown(QDialog& dialog) {
    // The layouts of the hidden rows' parents measure them again first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    dialog.resize(dialog.width(), dialog.sizeHint().height());
}

// The dialogs offer only what a job prints. A printout is laid out from its
// first page on, so it is never printed last page first; a PDF file is one
// copy, in colour, since its writer makes no more and no grey. Print Setup
// chooses the sheet of later jobs and offers no copies at all. The toolkit
// sets the options up again whenever another printer is chosen, so they are
// set after it, then and each time the dialog is shown.
void OfferWhatPrints(QPrintDialog& dialog, bool offersCopies) {
    if (auto* reverse = dialog.findChild<QCheckBox*>("reverse")) {
        reverse->setChecked(false);
        reverse->hide();
    }
    const bool pdf = dialog.printer()->outputFormat() == QPrinter::PdfFormat;
    auto* copies = dialog.findChild<QSpinBox*>("copies");
    auto* collate = dialog.findChild<QCheckBox*>("collate");
    if (copies && collate) {
        if (pdf || !offersCopies) {
            copies->setValue(1);
            collate->setChecked(false);
        }
        copies->setEnabled(offersCopies && !pdf);
        collate->setEnabled(offersCopies && !pdf);
        if (!offersCopies)
            copies->parentWidget()->hide();
    }
    auto* color = dialog.findChild<QRadioButton*>("color");
    auto* grey = dialog.findChild<QRadioButton*>("grayscale");
    if (color && grey && pdf) {
        color->setChecked(true);
        grey->setEnabled(false);
    } else if (grey) {
        grey->setEnabled(true);
    }
    OfferNoServerOptions(dialog);
}

// The page setup's fields, in the unit it shows: the sheet's width and
// height (as turned) and its four margins.
struct PageFields {
    QComboBox* papers = nullptr;
    QComboBox* units = nullptr;
    QDoubleSpinBox* width = nullptr;
    QDoubleSpinBox* height = nullptr;
    QDoubleSpinBox* left = nullptr;
    QDoubleSpinBox* right = nullptr;
    QDoubleSpinBox* top = nullptr;
    QDoubleSpinBox* bottom = nullptr;
    bool Found() const {
        return papers && units && width && height && left && right && top && bottom;
    }
};

PageFields PageFieldsOf(QWidget& dialog) {
    return {dialog.findChild<QComboBox*>("pageSizeCombo"),
            dialog.findChild<QComboBox*>("unitCombo"),
            dialog.findChild<QDoubleSpinBox*>("pageWidth"),
            dialog.findChild<QDoubleSpinBox*>("pageHeight"),
            dialog.findChild<QDoubleSpinBox*>("leftMargin"),
            dialog.findChild<QDoubleSpinBox*>("rightMargin"),
            dialog.findChild<QDoubleSpinBox*>("topMargin"),
            dialog.findChild<QDoubleSpinBox*>("bottomMargin")};
}

// The toolkit's page setup lists the named papers and "Custom", and looks
// for the printer's paper among the named ones alone: a paper of a custom
// size would open as the list's first. Such a paper is shown as "Custom"
// with its size and margins, so that the page setup shows the sheet that
// will be printed and its OK keeps it.
void ShowCustomPaper(QWidget& properties, const QPageLayout& sheet) {
    const PageFields fields = PageFieldsOf(properties);
    if (!fields.Found() || sheet.pageSize().id() != QPageSize::Custom)
        return;
    int custom = -1;
    for (int line = 0; line < fields.papers->count() && custom < 0; ++line)
        if (!fields.papers->itemData(line).canConvert<QPageSize>())
            custom = line;
    if (custom < 0) // the printer takes no paper of its own size
        return;
    fields.papers->setCurrentIndex(custom);
    const auto unit = fields.units->currentData().value<QPageLayout::Unit>();
    const QSizeF size = sheet.fullRect(unit).size();
    fields.width->setValue(size.width());
    fields.height->setValue(size.height());
    const QMarginsF margins = sheet.margins(unit);
    fields.left->setValue(margins.left());
    fields.right->setValue(margins.right());
    fields.top->setValue(margins.top());
    fields.bottom->setValue(margins.bottom());
}

// True, once the user has been told, when the margins in `dialog`'s page
// setup leave nothing of the sheet to print on: the toolkit takes each
// margin as long as it fits alone, and the sheet would have no room. The
// page setup is the dialog's own, or that of its Properties.
enum class MarginsTyped { here, underProperties };
bool RefusesMarginsWithoutRoom(QWidget& dialog, MarginsTyped where) {
    const PageFields fields = PageFieldsOf(dialog);
    if (!fields.Found())
        return false;
    const bool across = fields.left->value() + fields.right->value() >= fields.width->value();
    const bool down = fields.top->value() + fields.bottom->value() >= fields.height->value();
    if (!across && !down)
        return false;
    const QString text =
        across ? QString("The left and right margins, %1 and %2, leave no room to print on a sheet "
                         "%3 wide.")
                     .arg(fields.left->text(), fields.right->text(), fields.width->text())
               : QString("The top and bottom margins, %1 and %2, leave no room to print on a sheet "
                         "%3 high.")
                     .arg(fields.top->text(), fields.bottom->text(), fields.height->text());
    QMessageBox::warning(&dialog, dialog.windowTitle(),
                         text + (where == MarginsTyped::here
                                     ? " Please make them smaller."
                                     : " Please make them smaller under Properties."));
    return true;
}

// Whether the dialog's Properties were seen: the toolkit makes them for
// the current printer when the user first opens them, or unseen as the
// dialog is confirmed, and then puts the first paper of its list in place
// of a custom one with no event between. A sheet the user never saw there
// is the one the dialog opened on.
class PropertiesWatch : public QObject {
public:
    PropertiesWatch(QPrintDialog& dialog, bool offersCopies)
        : QObject(&dialog), m_dialog(dialog), m_opened(dialog.printer()->pageLayout()) {
        dialog.installEventFilter(this);
        if (auto* printers = dialog.findChild<QComboBox*>("printers"))
            QObject::connect(printers, &QComboBox::currentIndexChanged, this, [this, offersCopies] {
                // Another printer's Properties are made anew.
                m_seen = false;
                OfferWhatPrints(m_dialog, offersCopies);
            });
    }
    // `chosen` with the sheet the dialog opened on, unless Properties were seen.
    void KeepSheetUnlessSeen(PrinterChoice& chosen, const PrinterChoice& opened) const {
        if (m_seen)
            return;
        chosen.paper = opened.paper;
        chosen.paperPoints = opened.paperPoints;
        chosen.landscape = opened.landscape;
        chosen.margins = opened.margins;
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildPolished)
            if (auto* properties =
                    qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child()))
                Opening(*properties);
        return QObject::eventFilter(watched, event);
    }

private:
    // Properties about to show: only what prints, the sheet as it will be
    // printed, and an OK that refuses margins that leave no room.
    void Opening(QDialog& properties) {
        m_seen = true;
        OfferNoServerOptions(properties);
        ShowCustomPaper(properties, m_opened);
        auto* buttons = properties.findChild<QDialogButtonBox*>();
        QPushButton* ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
        if (!ok || ok->property("vyxRefusesNoRoom").toBool())
            return;
        ok->setProperty("vyxRefusesNoRoom", true);
        QObject::disconnect(ok, &QAbstractButton::clicked, &properties, nullptr);
        QObject::connect(ok, &QAbstractButton::clicked, &properties, [&properties] {
            if (!RefusesMarginsWithoutRoom(properties, MarginsTyped::here))
                properties.accept();
        });
    }

    QPrintDialog& m_dialog;
    QPageLayout m_opened;
    bool m_seen = false;
};

// The toolkit's dialog leaves its "Pages from ... to" choice open even when
// told that the job offers no range; for such a job it hides the whole
// range group each time it is shown, after the toolkit has set it up. A
// range whose first page comes after its last would print the first page
// alone: it is refused, and the dialog stays open to mend it. It is refused
// before the toolkit's own checks of OK, so a user is not asked whether to
// replace the PDF file of a job that cannot print as it stands.
class PrintDialogWithRange : public QPrintDialog {
public:
    PrintDialogWithRange(QPrinter* printer, bool offersRange, QWidget* owner)
        : QPrintDialog(printer, owner), m_offersRange(offersRange) {
        setOption(QAbstractPrintDialog::PrintSelection, false);
        setOption(QAbstractPrintDialog::PrintPageRange, offersRange);
        m_properties = new PropertiesWatch(*this, true);
        if (auto* buttons = findChild<QDialogButtonBox*>()) {
            QObject::disconnect(buttons, SIGNAL(accepted()), this, nullptr);
            connect(buttons, &QDialogButtonBox::accepted, this, [this] {
                if (RefusesReversedRange() || RefusesAFolderItCannotName() ||
                    RefusesMarginsWithoutRoom(*this, MarginsTyped::underProperties))
                    return;
                // The toolkit's checks of its fields, which accept when they pass.
                if (!QMetaObject::invokeMethod(this, "_q_checkFields"))
                    QPrintDialog::accept();
            });
        }
    }
    void setVisible(bool visible) override {
        QPrintDialog::setVisible(visible);
        if (visible)
            OfferWhatPrints(*this, true);
        if (visible && !m_offersRange)
            HideRange();
        if (visible)
            FitToWhatIsShown(*this);
    }
    void accept() override {
        if (!RefusesReversedRange() && !RefusesAFolderItCannotName() &&
            !RefusesMarginsWithoutRoom(*this, MarginsTyped::underProperties))
            QPrintDialog::accept();
    }
    const PropertiesWatch& Properties() const { return *m_properties; }

private:
    // True, once the user has been told, when the range runs backwards.
    bool RefusesReversedRange() {
        auto* range = findChild<QAbstractButton*>("printRange");
        auto* from = findChild<QSpinBox*>("from");
        auto* to = findChild<QSpinBox*>("to");
        if (!m_offersRange || !range || !range->isChecked() || !from || !to ||
            from->value() <= to->value())
            return false;
        QMessageBox::warning(this, windowTitle(),
                             QString("The range cannot run from page %1 back to page %2: "
                                     "please give its first page first.")
                                 .arg(from->value())
                                 .arg(to->value()));
        from->setFocus();
        from->selectAll();
        return true;
    }

    // True, once the user has been told, when the PDF file lies in a folder
    // the dialog cannot name: a name that is not UTF-8 (bytes of an older
    // encoding) reaches it with replacement signs in their place, a folder
    // that is not there, which its own check would call not writable.
    bool RefusesAFolderItCannotName() {
        auto* file = findChild<QLineEdit*>("filename");
        if (!file || !file->isEnabled() || file->text().isEmpty())
            return false;
        QFileInfo folder(QFileInfo(file->text()).absolutePath());
        QString missing; // the first folder on the way that is not there
        for (; !folder.exists() && !folder.isRoot(); folder = QFileInfo(folder.absolutePath()))
            missing = folder.fileName();
        if (!missing.contains(QChar::ReplacementCharacter))
            return false;
        QMessageBox::warning(this, windowTitle(),
                             QString("The folder \"%1\" cannot be chosen here: its name is not "
                                     "UTF-8, which this dialog cannot hold. Please choose a file "
                                     "in another folder.")
                                 .arg(missing));
        file->setFocus();
        return true;
    }

    void HideRange() {
        for (const char* name :
             {"gbPrintRange", "printRange", "pagesRadioButton", "from", "to", "pagesLineEdit"})
            if (auto* widget = findChild<QWidget*>(name)) {
                widget->setEnabled(false);
                widget->hide();
            }
    }

    bool m_offersRange;
    PropertiesWatch* m_properties; // owned by the dialog
};

// Print Setup chooses the printer and paper of later jobs and prints
// nothing: the toolkit's print dialog, confirmed by OK rather than its Print
// button, without the output file a job would write and without the pages
// and copies of a job (its Copies tab).
class PrintSetupDialog : public QPrintDialog {
public:
    PrintSetupDialog(QPrinter* printer, QWidget* owner) : QPrintDialog(printer, owner) {
        setWindowTitle("Print Setup");
        setOption(QAbstractPrintDialog::PrintPageRange, false);
        setOption(QAbstractPrintDialog::PrintSelection, false);
        m_properties = new PropertiesWatch(*this, false);
    }
    void accept() override {
        if (!RefusesMarginsWithoutRoom(*this, MarginsTyped::underProperties))
            QPrintDialog::accept();
    }
    const PropertiesWatch& Properties() const { return *m_properties; }
    void setVisible(bool visible) override {
        QPrintDialog::setVisible(visible);
        if (!visible)
            return;
        OfferWhatPrints(*this, false);
        if (auto* buttons = findChild<QDialogButtonBox*>())
            if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
                ok->setText("OK");
        for (const char* name : {"lOutput", "filename", "fileBrowser"})
            if (auto* widget = findChild<QWidget*>(name))
                widget->hide();
        HideTab(*this, "copiesTab");
        FitToWhatIsShown(*this);
    }

private:
    PropertiesWatch* m_properties; // owned by the dialog
};

class ToolkitPrinters : public vyx::IPrintBackend {
public:
    std::unique_ptr<vyx::IPrinterDevice> OpenPrinter(const PrinterChoice& choice) override {
        if (choice.IsPdf())
            return std::make_unique<PdfDevice>(choice);
        const QPrinterInfo info = QPrinterInfo::printerInfo(choice.printerName);
        if (info.isNull())
            return nullptr;
        auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        printer->setFullPage(false);
        if (!choice.outputFile.isEmpty())
            printer->setOutputFileName(choice.outputFile);
        SetUpPrinterPage(*printer, choice);
        return std::make_unique<PrinterDevice>(std::move(printer));
    }

    QString DefaultPrinterName() override {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        return info.isNull() ? QString() : info.printerName();
    }

    bool RunPrintDialog(vyx::PrintDialogJob& job, QWidget* owner) override {
        QPrinter printer(QPrinter::HighResolution);
        Prefer(printer, job.preferred, job.proposedPdf);
        printer.setDocName(job.documentName);
        PrintDialogWithRange dialog(&printer, job.offersRange, owner);
        dialog.setMinMax(job.minPage, job.maxPage);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        job.chosen = ChoiceOf(printer);
        dialog.Properties().KeepSheetUnlessSeen(job.chosen, job.preferred);
        job.pageRange = job.offersRange && printer.printRange() == QPrinter::PageRange;
        job.fromPage = std::max(1, printer.fromPage());
        job.toPage = std::max(printer.fromPage(), printer.toPage());
        return true;
    }

    bool RunSetupDialog(PrinterChoice& chosen, QWidget* owner) override {
        QPrinter printer(QPrinter::HighResolution);
        Prefer(printer, chosen, QString());
        PrintSetupDialog dialog(&printer, owner);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        const PrinterChoice opened = chosen;
        chosen = ChoiceOf(printer);
        dialog.Properties().KeepSheetUnlessSeen(chosen, opened);
        chosen.outputFile.clear();
        return true;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT vyx::IPrintBackend* vyx_print_backend(int version) {
    static ToolkitPrinters printers;
    return version == vyx::kPrintBackendVersion ? &printers : nullptr;
}

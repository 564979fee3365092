// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A top-level window of the program, made by the program's window registry,
// which names it.

#include <QWidget>

namespace vexlo {

class Program;

// A table a window of type W offers for a spreadsheet: its name, as a
// scenario exports it, and its text as CSV, empty while the window holds
// none. A window offers its tables as `static std::span<const TableRow<W>> Tables()`.
template <class W>
struct TableRow {
    const char* name;
    QString (*text)(W& window);
};

class ProgramWindow : public QWidget {
    Q_OBJECT
public:
    // `title`: a Russian source of the context "Windows", shown translated;
    // `clientTwips`: the client area's place on the screen and size in twips.
    ProgramWindow(Program& program, const char* title, const QRect& clientTwips);

    // `control` waits while an experiment runs: disabled then, in every
    // window, for its handler writes what the stepping loop reads.
    void lockDuringRuns(QWidget* control);

    // Where the layout puts the client area on the screen, in pixels.
    QPoint layoutPlace() const { return layoutPlace_; }

    // The client area's size in the layout, the smallest at which the
    // window shows its controls in their places (at factor 1); larger, it
    // shows them larger (WindowScale.h), its proportions kept.
    QSize layoutSize() const { return layoutSize_; }
    // The factor the window shows its layout at now.
    double layoutFactor() const { return factor_; }
    // How much smaller than its layout the window is (a window that squeezes
    // its layout on a small screen, see setLeastSize).
    QSize squeeze() const { return (layoutSize_ - size()).expandedTo(QSize(0, 0)); }
    // «Масштаб окон»: the window `zoom` times its layout's size (1 to 2),
    // within its screen; a window of a layout of Qt's keeps its size.
    void zoomTo(double zoom);

signals:
    // The window is being closed (and, for a window that closing discards,
    // destroyed with what it holds).
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Every window fits the screen it opens on, whatever the scale factor.
    void showEvent(QShowEvent* event) override;
    // The layout drawn at the factor that fills the window.
    void resizeEvent(QResizeEvent* event) override;

    // The layout's size made `size`: the window's client area, which the
    // window grows beyond the twips it was made with (a menu bar above).
    void setLayoutSize(QSize size);
    // A window whose layout squeezes (a page or a note that scrolls) may be
    // made as small as `least` on a small screen, layoutScaled(1) squeezing it.
    void setLeastSize(QSize least) { setMinimumSize(least); }

    // After the controls took their places at `factor`: a window places
    // those it keeps the geometry of (KeepOwnGeometry) itself.
    virtual void layoutScaled(double factor) { Q_UNUSED(factor) }

    Program& program_;

private:
    void scaleLayout();

    QPoint layoutPlace_;
    QSize layoutSize_;
    QFont layoutFont_;
    double factor_ = 1;
    bool scaled_ = false;  // shown larger than its layout at least once
};

}  // namespace vexlo

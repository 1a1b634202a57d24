// One PDF document of the pages of several, written as they come: the documents that
// quirkwall-make's jobs draw apart, each in a writer of its own, become one file.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <vector>

namespace qw::cli {

// Joins documents page after page. Each document added is read (by libqpdf) and its pages and
// everything they refer to are written on at once, numbered after the objects of the documents
// before it; stream data goes on as it is, never decoded or compressed again. Until the end only
// the places of the objects written and the numbers of the pages are kept, so memory does not
// grow with the pages' contents. Finish closes the file with one page tree of all the pages, the
// catalogue and the document information of the first document, and the cross-reference table.
//
// The stream data (contents, fonts, images) are the bytes of the document they come from. The
// rest is this writer's own: the objects' numbers and order, the dictionaries (their keys in
// order, each stream's length direct, so that the length objects are left out), one flat page
// tree, the header's second line and the cross-reference table.
class PdfJoin {
  public:
    explicit PdfJoin(QIODevice& out) : out_(out) {}

    // Adds the pages of the PDF document `pdf` in their order; false, with nothing written,
    // when it cannot be read.
    bool Add(const QByteArray& pdf);
    // Writes the end of the file; false when no document was added.
    bool Finish();

  private:
    friend class PartWriter;
    void Write(const QByteArray& bytes);

    QIODevice& out_;
    qint64 written_ = 0;
    // The place of each object by its number; 0 for one not (yet) written.
    std::vector<qint64> places_;
    std::vector<int> kids_;
    // The keys of the first document's catalogue and document information, already written
    // with this file's numbers.
    QByteArray catalogKeys_;
    QByteArray informationKeys_;
    bool started_ = false;
};

}  // namespace qw::cli

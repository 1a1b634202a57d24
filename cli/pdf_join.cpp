#include "cli/pdf_join.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <algorithm>
#include <deque>
#include <exception>
#include <initializer_list>
#include <map>
#include <new>
#include <set>
#include <string_view>

namespace qw::cli {

namespace {

// The objects the joined file numbers itself; those of the documents follow them.
constexpr int kCatalogObject = 1;
constexpr int kPageTreeObject = 2;
constexpr int kInformationObject = 3;
constexpr int kFirstJoinedObject = 4;

// Digits of a place in the cross-reference table.
constexpr int kPlaceDigits = 10;

QByteArray Reference(int number) { return QByteArray::number(number) + " 0 R"; }

QByteArray ObjectStart(int number) { return QByteArray::number(number) + " 0 obj\n"; }

}  // namespace

// Writes the pages of one document, and what they refer to, with the joined file's numbers.
class PartWriter {
  public:
    PartWriter(PdfJoin& join, QPDF& document) : join_(join) {
        // A reference to the document's own catalogue or page tree is one to the joined file's.
        QPDFObjectHandle root = document.getRoot();
        numbers_[root.getObjGen()] = kCatalogObject;
        if (QPDFObjectHandle tree = root.getKey("/Pages"); tree.isIndirect())
            numbers_[tree.getObjGen()] = kPageTreeObject;
    }

    // The number of `page` in the joined file; its dictionary is written by Drain.
    int Page(QPDFObjectHandle page) {
        pages_.insert(page.getObjGen());
        return Number(page);
    }

    // The entries of `dictionary` but those named in `skipped`, each on a line of its own, with
    // the joined file's numbers.
    void Entries(QByteArray& out, QPDFObjectHandle dictionary,
                 std::initializer_list<std::string_view> skipped) {
        for (auto& [key, value] : dictionary.getDictAsMap()) {
            if (value.isNull() || std::find(skipped.begin(), skipped.end(), key) != skipped.end())
                continue;
            out += '\n';
            out += QByteArray::fromStdString(QPDFObjectHandle::newName(key).unparse());
            out += ' ';
            Value(out, value);
        }
    }

    // Writes to `out` every object numbered so far and not yet written, and those they refer
    // to in turn, each in the order it was first referred to; `at` is the place in the joined
    // file where `out` begins.
    void Drain(QByteArray& out, qint64 at) {
        while (!queue_.empty()) {
            QPDFObjectHandle object = queue_.front();
            queue_.pop_front();
            const int number = numbers_.at(object.getObjGen());
            join_.places_[static_cast<std::size_t>(number)] = at + out.size();
            out += ObjectStart(number);
            if (object.isStream()) {
                const std::shared_ptr<Buffer> data = object.getRawStreamData();
                out += "<<";
                Entries(out, object.getDict(), {"/Length"});
                out += "\n/Length " + QByteArray::number(static_cast<qulonglong>(data->getSize())) +
                       "\n>>\nstream\n";
                out.append(reinterpret_cast<const char*>(data->getBuffer()),
                           static_cast<qsizetype>(data->getSize()));
                out += "\nendstream";
            } else if (pages_.count(object.getObjGen()) != 0) {
                out += "<<";
                Entries(out, object, {"/Parent"});
                out += "\n/Parent " + Reference(kPageTreeObject) + "\n>>";
            } else {
                Content(out, object);
            }
            out += "\nendobj\n";
        }
    }

  private:
    int Number(QPDFObjectHandle object) {
        auto [it, added] = numbers_.try_emplace(object.getObjGen(), 0);
        if (added) {
            it->second = static_cast<int>(join_.places_.size());
            join_.places_.push_back(0);
            queue_.push_back(object);
        }
        return it->second;
    }

    // A value inside an object: a reference to an object of its own, or the value itself.
    void Value(QByteArray& out, QPDFObjectHandle value) {
        if (value.isIndirect())
            out += Reference(Number(value));
        else
            Content(out, value);
    }

    // What an object holds, written out.
    void Content(QByteArray& out, QPDFObjectHandle object) {
        if (object.isArray()) {
            out += '[';
            bool first = true;
            for (QPDFObjectHandle& item : object.getArrayAsVector()) {
                if (!first) out += ' ';
                first = false;
                Value(out, item);
            }
            out += ']';
        } else if (object.isDictionary()) {
            out += "<<";
            Entries(out, object, {});
            out += "\n>>";
        } else {
            out += QByteArray::fromStdString(object.unparseResolved());
        }
    }

    PdfJoin& join_;
    std::map<QPDFObjGen, int> numbers_;
    std::set<QPDFObjGen> pages_;
    std::deque<QPDFObjectHandle> queue_;
};

void PdfJoin::Write(const QByteArray& bytes) {
    out_.write(bytes);
    written_ += bytes.size();
}

bool PdfJoin::Add(const QByteArray& pdf) {
    const std::size_t objectsBefore = places_.size();
    const std::size_t pagesBefore = kids_.size();
    QByteArray out;
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        // A document that needs repairs is not one a writer of this program made.
        document.setAttemptRecovery(false);
        document.processMemoryFile("part", pdf.constData(), static_cast<std::size_t>(pdf.size()));
        QPDFPageDocumentHelper pages(document);
        // Attributes a page takes from the page tree are put on the page itself, which the
        // joined file's tree does not have.
        pages.pushInheritedAttributesToPage();
        PartWriter part(*this, document);
        QByteArray catalogKeys, informationKeys;
        if (!started_) {
            out = "%PDF-" + QByteArray::fromStdString(document.getPDFVersion()) +
                  "\n%\xe2\xe3\xcf\xd3\n";
            places_.assign(kFirstJoinedObject, 0);
            part.Entries(catalogKeys, document.getRoot(), {"/Pages", "/Type"});
            QPDFObjectHandle information = document.getTrailer().getKey("/Info");
            if (information.isDictionary()) part.Entries(informationKeys, information, {});
        }
        for (QPDFPageObjectHelper& page : pages.getAllPages())
            kids_.push_back(part.Page(page.getObjectHandle()));
        part.Drain(out, written_);
        if (!started_) {
            catalogKeys_ = catalogKeys;
            informationKeys_ = informationKeys;
        }
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        places_.resize(started_ ? objectsBefore : 0);
        kids_.resize(pagesBefore);
        return false;
    }
    started_ = true;
    Write(out);
    return true;
}

bool PdfJoin::Finish() {
    if (!started_) return false;
    QByteArray end;
    const auto place = [&](int number) {
        places_[static_cast<std::size_t>(number)] = written_ + end.size();
        end += ObjectStart(number);
    };
    place(kCatalogObject);
    end += "<<\n/Type /Catalog\n/Pages " + Reference(kPageTreeObject) + catalogKeys_ +
           "\n>>\nendobj\n";
    place(kPageTreeObject);
    end += "<<\n/Type /Pages\n/Kids [";
    for (std::size_t k = 0; k < kids_.size(); ++k) {
        if (k > 0) end += ' ';
        end += Reference(kids_[k]);
    }
    end +=
        "]\n/Count " + QByteArray::number(static_cast<qulonglong>(kids_.size())) + "\n>>\nendobj\n";
    place(kInformationObject);
    end += "<<" + informationKeys_ + "\n>>\nendobj\n";

    const qint64 table = written_ + end.size();
    end += "xref\n0 " + QByteArray::number(static_cast<qulonglong>(places_.size())) +
           "\n0000000000 65535 f \n";
    for (std::size_t n = 1; n < places_.size(); ++n)
        end += QByteArray::number(places_[n]).rightJustified(kPlaceDigits, '0') + " 00000 n \n";
    end += "trailer\n<<\n/Size " + QByteArray::number(static_cast<qulonglong>(places_.size())) +
           "\n/Root " + Reference(kCatalogObject) + "\n/Info " + Reference(kInformationObject) +
           "\n>>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
    Write(end);
    return true;
}

}  // namespace qw::cli

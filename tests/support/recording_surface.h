// Test double: a drawing surface that keeps every call, in order.
#pragma once

#include <string>
#include <vector>

#include "render/drawing_surface.h"

namespace qw::test {

// Turns drawing calls into plain values: the surface's overrides append one record each to a
// shared list, which a test compares by the defaulted equality or filters by kind.
struct DrawCall {
    enum Kind { Line, ColourLine, Box, Clear, EndDocument } kind = Line;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    Rgb colour{};
    friend bool operator==(const DrawCall&, const DrawCall&) = default;
};

class RecordingSurface : public DrawingSurface {
  public:
    std::vector<DrawCall> calls;
    // What EndDocument() answers, and the reason it gives when it answers false.
    bool endDocumentResult = true;
    std::string error;

    void Line(int x1, int y1, int x2, int y2) override {
        // Recorded with kForeground but under its own kind, so it never equals a ColourLine
        // record, even one drawn in kForeground with the same ends.
        calls.push_back({DrawCall::Line, x1, y1, x2, y2, kForeground});
    }
    void Line(int x1, int y1, int x2, int y2, Rgb colour) override {
        calls.push_back({DrawCall::ColourLine, x1, y1, x2, y2, colour});
    }
    void Box(int x1, int y1, int x2, int y2) override {
        calls.push_back({DrawCall::Box, x1, y1, x2, y2, kForeground});
    }
    // The ends stay 0 and the colour stays Rgb{}, not kForeground as for a Box.
    void Clear() override { calls.push_back({DrawCall::Clear}); }
    Result EndDocument() override {
        // Recorded before the answer is chosen, so a failed end also leaves its record.
        calls.push_back({DrawCall::EndDocument});
        return endDocumentResult ? Result::Success() : Result::Failure(error);
    }

    std::vector<DrawCall> OfKind(DrawCall::Kind kind) const {
        std::vector<DrawCall> out;
        for (const DrawCall& c : calls)
            if (c.kind == kind) out.push_back(c);
        return out;
    }
};

}  // namespace qw::test

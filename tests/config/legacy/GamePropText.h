// Test support: game property lines built field by field, so each test names only what it sets.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace wendle::test {

/// One state of a line: its 28 own fields (numbers "0", texts "x" unless set), its frames and
/// its child states.
struct PropState {
    std::array<std::string, 28> f;    // own fields
    std::vector<std::string> frames;  // each "w,y,h,x,oX,oH,oY,oW,oFX,oFY"
    std::vector<PropState> children;  // child states

    explicit PropState(std::string name = "static", std::string type = "x") {
        f.fill("0");
        f[0] = "unit.png";
        f[5] = std::move(type);
        f[6] = std::move(name);
        f[8] = "x";
    }
    PropState& Set(size_t field, std::string v) {
        f[field] = std::move(v);
        return *this;
    }
    [[nodiscard]] std::string Own() const {
        std::string out;
        for (size_t i = 0; i < f.size(); ++i) {
            out += (i ? "," : "") + f[i];
        }
        return out;
    }
    [[nodiscard]] std::string Text() const {
        std::string out = Own();
        if (frames.empty() && children.empty()) {
            return out;
        }
        out += "#";
        for (size_t i = 0; i < frames.size(); ++i) {
            out += (i ? "!" : "") + frames[i];
        }
        if (!children.empty()) {
            out += "#";
            for (size_t i = 0; i < children.size(); ++i) {
                out += (i ? "%" : "") + children[i].Own();
                for (size_t k = 0; k < children[i].frames.size(); ++k) {
                    out += (k ? "!" : "@") + children[i].frames[k];
                }
            }
        }
        return out;
    }
};

/// One line: id, 17 attribute fields and the states.
struct PropLine {
    std::string id;
    std::array<std::string, 17> a;  // attribute fields
    std::vector<PropState> states;

    explicit PropLine(int id_) : id(std::to_string(id_)) {
        a.fill("0");
        a[0] = "name" + id;
        a[1] = "cls";
        a[7] = "type";
        a[16] = "unit";
        states.emplace_back();
    }
    PropLine& Set(size_t field, std::string v) {
        a[field] = std::move(v);
        return *this;
    }
    [[nodiscard]] std::string Attributes() const {
        std::string out;
        for (size_t i = 0; i < a.size(); ++i) {
            out += (i ? "," : "") + a[i];
        }
        return out;
    }
    [[nodiscard]] std::string States() const {
        std::string out;
        for (size_t i = 0; i < states.size(); ++i) {
            out += (i ? "$" : "") + states[i].Text();
        }
        return out;
    }
    [[nodiscard]] std::string Text() const { return id + "$" + Attributes() + "$" + States(); }
};

}  // namespace wendle::test

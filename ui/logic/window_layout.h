#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "convert/link_forms.h"

// The main window's fixed layout, shared by every front end: each control's kind, role, name, place,
// size and starting caption, in the order the controls are created; and the Tab cycle.
namespace korimbo {

enum class ControlKind { EditBox, Button, Label, LinkBox };

// What a control is for. Output boxes, their captions and link boxes each serve one form.
enum class ControlRole { InputBox, OutputBox, ConvertButton, InputCaption, OutputCaption, LinkBox, MakerLinks };

struct ControlLayout
{
    ControlKind kind;
    ControlRole role;
    OutputKind form;              // for OutputBox, OutputCaption and LinkBox
    std::string_view name;        // the object name that tests and screen readers find it by
    int left, top, width, height; // pixels, relative to the client area
    std::string_view caption;     // UTF-8; empty for boxes
};

inline constexpr std::string_view kWindowTitle = "Korimbo";
// The outer frame's size where the desktop draws a frame, and the client area's size where it
// draws none.
inline constexpr int kFrameWidth = 381;
inline constexpr int kFrameHeight = 267;
inline constexpr int kClientWidth = 375;
inline constexpr int kClientHeight = 238;

// Creation order: the edit boxes, the button, the labels, the link boxes.
inline constexpr std::array<ControlLayout, 16> kControls{{
    {ControlKind::EditBox, ControlRole::InputBox, {}, "编辑框1", 80, 32, 224, 24, ""},
    {ControlKind::EditBox, ControlRole::OutputBox, OutputKind::RealAddress, "编辑框2", 80, 72, 224, 24, ""},
    {ControlKind::EditBox, ControlRole::OutputBox, OutputKind::ThunderLink, "编辑框3", 80, 104, 224, 24, ""},
    {ControlKind::EditBox, ControlRole::OutputBox, OutputKind::FlashGetLink, "编辑框4", 80, 136, 224, 24, ""},
    {ControlKind::EditBox, ControlRole::OutputBox, OutputKind::WhirlwindLink, "编辑框5", 80, 168, 224, 24, ""},
    {ControlKind::Button, ControlRole::ConvertButton, {}, "按钮1", 312, 32, 56, 24, "转换"},
    {ControlKind::Label, ControlRole::InputCaption, {}, "标签1", 16, 32, 56, 24, "原始地址:"},
    {ControlKind::Label, ControlRole::OutputCaption, OutputKind::RealAddress, "标签2", 16, 72, 56, 24, "真实地址:"},
    {ControlKind::Label, ControlRole::OutputCaption, OutputKind::ThunderLink, "标签3", 16, 104, 56, 24, "迅雷地址:"},
    {ControlKind::Label, ControlRole::OutputCaption, OutputKind::FlashGetLink, "标签4", 16, 136, 56, 24, "快车地址:"},
    {ControlKind::Label, ControlRole::OutputCaption, OutputKind::WhirlwindLink, "标签5", 16, 168, 56, 24, "旋风地址:"},
    {ControlKind::LinkBox, ControlRole::LinkBox, OutputKind::RealAddress, "简单超文本框1", 312, 80, 56, 16, ""},
    {ControlKind::LinkBox, ControlRole::LinkBox, OutputKind::ThunderLink, "简单超文本框2", 312, 112, 56, 16, ""},
    {ControlKind::LinkBox, ControlRole::LinkBox, OutputKind::FlashGetLink, "简单超文本框3", 312, 144, 56, 16, ""},
    {ControlKind::LinkBox, ControlRole::LinkBox, OutputKind::WhirlwindLink, "简单超文本框4", 312, 176, 56, 16, ""},
    {ControlKind::LinkBox, ControlRole::MakerLinks, {}, "简单超文本框5", 280, 208, 80, 16, ""},
}};

// The position in kControls of the control with `role` (and `form`, for the roles that serve
// one form). Every role and form has one.
constexpr std::size_t ControlIndex(ControlRole role, OutputKind form = OutputKind::RealAddress)
{
    const bool perForm =
        role == ControlRole::OutputBox || role == ControlRole::OutputCaption || role == ControlRole::LinkBox;
    for (std::size_t i = 0; i < kControls.size(); ++i)
        if (kControls[i].role == role && (!perForm || kControls[i].form == form))
            return i;
    return kControls.size();
}

// The Tab cycle: every control but the labels, in creation order. Shift+Tab walks it backwards;
// both wrap around.
inline constexpr std::array<std::size_t, 11> kTabCycle = [] {
    std::array<std::size_t, 11> cycle{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < kControls.size(); ++i)
        if (kControls[i].kind != ControlKind::Label)
            cycle[n++] = i;
    return cycle;
}();

// The label beside the edit box at `editBox` in kControls, which names it for assistive
// technology.
constexpr std::size_t CaptionIndex(std::size_t editBox)
{
    return kControls[editBox].role == ControlRole::InputBox
               ? ControlIndex(ControlRole::InputCaption)
               : ControlIndex(ControlRole::OutputCaption, kControls[editBox].form);
}

// The name that assistive technology gives the edit box at `editBox` in kControls: its label's
// caption without the colon ("原始地址" for 编辑框1).
constexpr std::string_view AccessibleEditBoxName(std::size_t editBox)
{
    const std::string_view caption = kControls[CaptionIndex(editBox)].caption;
    return caption.ends_with(':') ? caption.substr(0, caption.size() - 1) : caption;
}

} // namespace korimbo

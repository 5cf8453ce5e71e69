/*
 * Registers the tracing minigame's components and supplies the JSON codec for ShapeSetupData,
 * which ties a painter to a shape along with its drawing options. The codec stands first because
 * an explicit specialisation has to be declared before a use that would instantiate it. The
 * registration works up from the painter, trigger and base shape to the spline and the group, then
 * from the background-based minigame to the tracing one. One lookup at the start guards the whole
 * set.
 */
#include "minigames/TracingMinigameComponents.h"

#include "core/ROOT_BezierPoint.h"
#include "engine/io/JsonFile.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "minigames/ROOT_BackgroundBasedMinigame.h"
#include "minigames/ROOT_MinigameTrace.h"
#include "minigames/ROOT_PaintingTrigger.h"
#include "minigames/ROOT_TracePainter.h"
#include "minigames/ROOT_TraceShape.h"
#include "minigames/ROOT_TraceSpline.h"
#include "minigames/ROOT_TraceSplineGroup.h"

namespace engine {

// {"painter": {"ref": ..}, "shape": {"ref": ..}, "drawWithoutOrder": false, "markStartingPoint": true,
//  "emptyAllowedPercent": 0.2}
template <>
struct FieldCodec<Root::ShapeSetupData> {
    using Data = Root::ShapeSetupData;
    // Goes through the whole entry even after a failure, so one load can report several mistakes.
    // Absent keys keep the values v came with, and fields that read well stay set although the
    // result is false, so use v only when the result is true.
    static bool Read(const nlohmann::json& j, Data& v, LoadContext& ctx) {
        if (!j.is_object()) {
            ctx.Error("a trace shape entry is {\"painter\": .., \"shape\": .., ..}, got " + JsonFile::Preview(j));
            return false;
        }
        bool ok = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            // The Read call stands to the left of && ok on purpose: with the operands swapped, an
            // earlier failure would skip the remaining reads and their messages. An entry with the
            // unknown keys "a" and "b" gets two errors and one false.
            if (key == "painter") ok = FieldCodec<Weak<Root::ROOT_TracePainter>>::Read(it.value(), v.painter, ctx) && ok;
            else if (key == "shape") ok = FieldCodec<Weak<Root::ROOT_TraceShape>>::Read(it.value(), v.shape, ctx) && ok;
            else if (key == "drawWithoutOrder") ok = FieldCodec<bool>::Read(it.value(), v.drawWithoutOrder, ctx) && ok;
            else if (key == "markStartingPoint") ok = FieldCodec<bool>::Read(it.value(), v.markStartingPoint, ctx) && ok;
            else if (key == "emptyAllowedPercent") ok = FieldCodec<float>::Read(it.value(), v.emptyAllowedPercent, ctx) && ok;
            else {
                ctx.Error("unknown trace shape entry field " + key);
                ok = false;
            }
        }
        return ok;
    }
    // Writes the five keys that Read knows, whatever their values. The two references need the
    // save context and go through their codecs, while the flags and the fraction convert to JSON
    // directly. A key added here has to be added to Read as well, or saved entries fail on
    // loading.
    static nlohmann::json Write(const Data& v, SaveContext& ctx) {
        return {{"painter", FieldCodec<Weak<Root::ROOT_TracePainter>>::Write(v.painter, ctx)},
                {"shape", FieldCodec<Weak<Root::ROOT_TraceShape>>::Write(v.shape, ctx)},
                {"drawWithoutOrder", v.drawWithoutOrder},
                {"markStartingPoint", v.markStartingPoint},
                {"emptyAllowedPercent", v.emptyAllowedPercent}};
    }
};

}  // namespace engine

namespace Root {

void RegisterTracingMinigameComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // ROOT_MinigameTrace is the last name registered below, so finding it means that an earlier
    // call ran to the end.
    if (r.Find("ROOT_MinigameTrace")) return;
    r.Register<ROOT_TracePainter>("ROOT_TracePainter").Base<MinigameElementButton>();
    r.Register<ROOT_PaintingTrigger>("ROOT_PaintingTrigger");
    r.Register<ROOT_TraceShape>("ROOT_TraceShape")
        .Field("paintInOrder", &ROOT_TraceShape::paintInOrder)
        .Field("tracePainter", &ROOT_TraceShape::tracePainter)
        .Field("drawVertices", &ROOT_TraceShape::drawVertices)
        .Field("verticesIconSize", &ROOT_TraceShape::verticesIconSize);
    r.Register<ROOT_TraceSpline>("ROOT_TraceSpline")
        .Base<ROOT_TraceShape>()
        .Field("width", &ROOT_TraceSpline::width)
        .Field("sampling", &ROOT_TraceSpline::sampling)
        .Field("endsCirclesSampling", &ROOT_TraceSpline::endsCirclesSampling)
        .Field("filledColor", &ROOT_TraceSpline::filledColor)
        .Field("emptyColor", &ROOT_TraceSpline::emptyColor)
        .Field("shapeAreaWidth", &ROOT_TraceSpline::shapeAreaWidth)
        .Field("paintingDistance", &ROOT_TraceSpline::paintingDistance)
        .Field("showPaintingDistance", &ROOT_TraceSpline::showPaintingDistance)
        .Field("points", &ROOT_TraceSpline::points);
    // The spline and the group are siblings on ROOT_TraceShape: the group's only field of its own
    // is the shape list, and width, colours and points belong to the spline.
    r.Register<ROOT_TraceSplineGroup>("ROOT_TraceSplineGroup")
        .Base<ROOT_TraceShape>()
        .Field("shapes", &ROOT_TraceSplineGroup::shapes);
    r.Register<ROOT_BackgroundBasedMinigame>("ROOT_BackgroundBasedMinigame")
        .Base<ROOT_Minigame>()
        .Field("background", &ROOT_BackgroundBasedMinigame::background);
    r.Register<ROOT_MinigameTrace>("ROOT_MinigameTrace")
        .Base<ROOT_BackgroundBasedMinigame>()
        .Field("resetProgressOnPartialDraw", &ROOT_MinigameTrace::resetProgressOnPartialDraw)
        .Field("allowOutOfShape", &ROOT_MinigameTrace::allowOutOfShape)
        .Field("maxOutsidePercent", &ROOT_MinigameTrace::maxOutsidePercent)
        .Field("shapesData", &ROOT_MinigameTrace::shapesData);
}

}  // namespace Root

#pragma once
#include <vector>

#include "core/ROOT_BezierPoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "minigames/MinigameWorld.h"
#include "minigames/ROOT_TracePainter.h"
#include "minigames/ROOT_TraceSpline.h"
#include "ui/ClickCallback.h"

namespace minigame_test {

// Bands built from curve points in a minigame world, and a painter that touches them.
class TraceWorld : public MinigameWorld {
protected:
    struct Node {
        engine::Vec3 at;
        engine::Vec3 in, out;  // control points, relative to the point
        bool smooth = true;
    };

    // A straight chain along x: points at x = 0, 4, 8, .. with their controls a third of the
    // way to the neighbours, so samples are evenly spaced.
    static std::vector<Node> Straight(int count, float y = 0) {
        std::vector<Node> nodes;
        for (int i = 0; i < count; ++i) nodes.push_back({{4.0f * static_cast<float>(i), y, 0}, {-4.0f / 3, 0, 0}, {4.0f / 3, 0, 0}});
        return nodes;
    }

    Root::ROOT_TraceSpline* MakeSpline(const std::vector<Node>& nodes, int sampling, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = world->CreateObject("Band", parent);
        auto* spline = object->AddComponent<Root::ROOT_TraceSpline>();
        spline->sampling = sampling;
        spline->endsCirclesSampling = 4;
        spline->width = 0.5f;
        spline->shapeAreaWidth = 0.6f;
        spline->paintingDistance = 0.3f;
        spline->filledColor = {1, 0, 0, 1};
        spline->emptyColor = {0, 0, 1, 1};
        for (const Node& node : nodes) {
            engine::GameObject* pointObject = world->CreateObject("Point", object);
            pointObject->GetTransform().SetPosition(node.at);
            auto* point = pointObject->AddComponent<Root::ROOT_BezierPoint>();
            point->smoothCurve = node.smooth;
            point->SetFirstPointPos(node.at + node.in);
            point->SetSecondPointPos(node.at + node.out);
            spline->points.emplace_back(point);
        }
        return spline;
    }

    // A painter on the minigame's input layer with a small circle, as the scenes make it.
    Root::ROOT_TracePainter* MakePainter(engine::Vec3 at, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = world->CreateObject("Brush", parent);
        object->SetLayer(9);
        object->GetTransform().SetPosition(at);
        object->AddComponent<engine::CircleCollider2D>()->radius = 0.1f;
        object->AddComponent<Root::ClickCallback>();
        return object->AddComponent<Root::ROOT_TracePainter>();
    }

    // Puts the painter at a place and lets the physics see it there for a few steps (a
    // trigger in order marks one point a step).
    void Touch(Root::ROOT_TracePainter* painter, engine::Vec3 at) {
        painter->GetTransform().SetPosition(at);
        Frames(6);
    }

    static int Marked(const Root::ROOT_TraceSpline& spline) {
        int marked = 0;
        for (const auto& point : spline.CurvePoints()) marked += point->IsMarked;
        return marked;
    }
};

}  // namespace minigame_test

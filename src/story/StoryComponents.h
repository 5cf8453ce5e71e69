#pragma once

namespace Root {

// Registers every story component type the scenes hold, one group per family of story
// classes. Called once by RegisterCoreComponents.
void RegisterStoryComponents();

// Actors, their state managers, sequencers and initialisers (story/ActorComponents.cpp).
void RegisterActorComponents();

// The path graph, path targets, seats, story grids, walkers and togglables (story/PathComponents.cpp).
void RegisterPathComponents();

// The presentation events' scene parts (story/PresentationComponents.cpp).
void RegisterPresentationComponents();

// The tutorial manager, tutorials, their trigger events and kinds (story/TutorialComponents.cpp).
void RegisterTutorialComponents();

// Bubbles, their canvas, components and speakers (story/BubbleComponents.cpp).
void RegisterBubbleComponents();

}  // namespace Root

#pragma once

#include "engine/Node.h"
#include "engine/animation/Movement.h"

namespace zizovu {

struct Skeleton;

/// A bone animation, drawn about the node's origin. Its bones are no nodes, so that a board full of them is cheap.
///
///     board.add<Armature>({.at = centre, .z = 125}, "baozha", "baozha").removeWhenDone();
class Armature : public Node {
public:
    /// In its rest pose. The name may end in ".ExportJson".
    explicit Armature(Engine& engine, std::string_view animation = {});
    /// Playing that movement.
    Armature(Engine& engine, std::string_view animation, std::string_view movement);

    /// Reads the file now, so that its first use does not.
    static void preload(Engine& engine, std::string_view animation);

    /// Plays from the start, looping as the file says unless `loop` says otherwise. An empty name is the first
    /// movement. A missing one is logged and completes on the next step, so that nothing waits for it for ever.
    Armature& play(std::string_view movement = {}, std::optional<bool> loop = {});
    /// Movements count from 0.
    Armature& playIndex(std::size_t index, std::optional<bool> loop = {});
    /// Holds the present pose; the movement does not complete.
    void stop();
    void setSpeed(float speed) { speed_ = speed; }

    bool isPlaying() const { return playing_; }
    /// The movement played last.
    const std::string& movement() const { return movement_name_; }
    /// Its length in seconds, at speed 1.
    float length() const { return movement_ ? movement_->length : 0; }
    std::vector<std::string> movementNames() const;

    /// Called each time a movement that does not loop reaches its end. Each of these three replaces the earlier one.
    Armature& onComplete(std::function<void(const std::string& movement)> handler);
    Armature& removeWhenDone();
    Armature& hideWhenDone();

    /// The bone shows this picture from now on, whatever the keys say.
    void setBonePicture(std::string_view bone, std::string_view picture);
    /// Hangs `skin` on a new bone that follows `parent_bone` in place, scale, turn and opacity. From z 0 up it is drawn
    /// in front of the file's bones.
    Node& addBone(std::string name, std::string_view parent_bone, std::unique_ptr<Node> skin, int z = 0);

    /// The file's name, without its ending.
    std::string_view shownPicture() const override { return animation_; }

protected:
    void draw(Canvas& canvas, const Paint& paint) override;
    void tick() override;

private:
    struct BoneState {
        Transform transform; ///< Into the armature's space.
        float opacity = opaque;
        Color color;
        const Picture* picture = nullptr;
        std::optional<Picture> replacement;
    };

    struct AddedBone {
        Weak<Node> node;
        std::size_t parent = 0;
    };

    Armature& start(const Movement* movement, std::string name, std::optional<bool> loop);
    std::optional<std::size_t> findBone(std::string_view name) const;
    void pose();
    void poseBone(std::size_t index);
    void poseAddedBone(const AddedBone& bone) const;

    std::string animation_;
    std::shared_ptr<const Skeleton> skeleton_;
    std::vector<BoneState> bones_;
    std::vector<AddedBone> added_bones_;

    const Movement* movement_ = nullptr;
    std::string movement_name_;
    Playhead playhead_;
    float speed_ = 1;
    bool playing_ = false;
    std::function<void(const std::string&)> on_complete_;
};

} // namespace zizovu

// The hint book's steps, in the order they are evaluated: the first whose
// `when` holds and whose `done` does not is the player's step. A route's
// later steps come before its earlier ones where two ways meet (route 5's
// reservoir, reached with or without the lab's wheel; route 4's station);
// a step's `when` holds only once what it needs is in hand. Item, puzzle, scene and room numbers are those of
// docs/CONTENT.md and docs/STORY.md; the three texts are a nudge, where to
// look, and the answer. The click-only walks (tests/walkthrough) carry a
// "# step <id>" line before each step's clicks, and the walkthrough hint
// test holds this table to them.
#include "juqing/HintBook.h"

#include "miti/Miti.h"
#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

namespace {
using K = HintCond::Kind;
HintCond route(int r) { return {K::Route, r}; }
HintCond got(int i) { return {K::Got, i}; }
HintCond notGot(int i) { return {K::NotGot, i}; }
HintCond held(int i) { return {K::Held, i}; }
// The bound is exclusive, so countBelow(57, 1) means the count of item 57 has come down to 0.
HintCond countBelow(int i, int n) { return {K::ItemReBelow, i, n}; }
HintCond miti(int i, int zt) { return {K::Miti, i, zt}; }
HintCond mitiBelow(int i, int zt) { return {K::MitiBelow, i, zt}; }
HintCond played(int s, int m) { return {K::Played, s, m}; }
HintCond notPlayed(int s, int m) { return {K::NotPlayed, s, m}; }
HintCond visited(int r) { return {K::Visited, r}; }
HintCond notVisited(int r) { return {K::NotVisited, r}; }
HintCond inRoom(int r) { return {K::InRoom, r}; }

// Route 3's temper, chosen at the red shoe (scene 30: module 2 anger, 3 calm).
const HintCond kAnger = played(30, 2), kCalm = played(30, 3);

// What every route falls back on when its steps do not know the state.
HintStep lost(const std::string& id, int r) {
  // With the route as its one condition and an empty `done`, this step holds for as long as the
  // route lasts. It must be the last of its route: placed higher, it would hide the steps below
  // it.
  return {id, "一时没有头绪",
          {route(r)},
          {},
          {"一时想不起下一步？走过的房间里也许还有没看仔细的角落，道具栏里的东西也可以再双击看看说明。",
           "按住空格键（或按住右上角的眼睛按钮），画面里能点的东西都会描上铜边。",
           "提示手册这一步也说不准。回到最近去过的几个房间，把描了铜边的东西逐一点一遍，再试试把道具用在它们上面。"}};
}

// Every entry names its route, or FreePlay for routes 1, 2 and 6, so steps of different routes
// never compete and order counts within one route alone. There, a step without a `done` stays
// current while its `when` holds and hides what follows, so it has to sit below the more exact
// steps or carry a condition that ends it. Ids must be unique, as HintBook tells steps apart by
// them.
std::vector<HintStep> build() {
  std::vector<HintStep> t;
  // ---- the opening: the meeting room and the photo wall (before any route)
  t.push_back({"op.box", "醒来的会议室",
               {route(0), notGot(18)},
               {},
               {"醒来的这间会议室里，有什么东西是可以拿在手里的？",
                "就在眼前的会议桌上，放着一件小东西。",
                "在会议桌全景这一面，点长桌上的铁皮密码盒，把它收进右侧的道具栏。"}});
  // Needs no `done`: notPlayed(9, 3) ends it once that module has played. The box waits for the
  // same module before it opens, so the digits are not given out earlier.
  t.push_back({"op.slide", "密码盒上的骰子",
               {route(0), got(18), notPlayed(9, 3)},
               {},
               {"密码盒的盖子上刻着一枚小骰子。这屋里还有别的地方出现过骰子吗？",
                "会议室尽头的投影幕布上正投着一张幻灯片。",
                "点会议桌尽头的投影幕布近看，记下幻灯片上从左到右排着的四颗骰子，它们的点数就是密码。"}});
  // The digits 3 5 1 6 are written out here, not read from the play, so they have to agree with
  // _18_Box::kCode. The step ends with item 0, made from the plain tooth and the star.
  t.push_back({"op.key", "密码盒与钥匙",
               {route(0), got(18), played(9, 3)},
               {got(0)},
               {"骰子的点数就是密码盒的密码；盒子里的东西，和你身上那半把钥匙正好是一对。",
                "双击道具栏里的密码盒，在查看界面里点转轮拨数字：幻灯片上的骰子从左到右是三、五、一、六。",
                "把四个转轮拨成 3 5 1 6，盒盖弹开后点盒里的无号钥匙齿取出它；再点道具栏里的北极星钥匙柄、点查看界面的图片，两者拼成北极星钥匙。"}});
  t.push_back({"op.wall", "锁着的门",
               {route(0), got(0)},
               {},
               {"钥匙做好了，该试试会议室那扇一直锁着的门了。",
                "转到会议室有门的那一面，先在道具栏里选中北极星钥匙，再点门。",
                "用北极星钥匙打开通往决策室的门走进去，转身就是照片墙。点哪张照片，就走哪段故事：餐厅（穆远舟）、写字楼（裴知夏）、洋馆（陆临川）各有一段故事和几种结局；公寓、酒店、医院三张暂时只能自由探索，没有剧情。"}});
  // ---- photos 1, 2 and 6: the building with no story
  t.push_back({"free", "自由探索·暂无剧情",
               {{K::FreePlay}},
               {},
               {"这张照片后面暂时还没有故事：这里没有同伴、没有剧情，也没有结局在等你。",
                "你可以随意走走，看看这栋楼的各个角落；但想体验一段故事，就得重新在照片墙上选一张照片。",
                "打开右下角的「选项」，点「退出游戏」并确认，就回到主菜单；再点「新的游戏」（或「读取进度」），在照片墙上点餐厅、写字楼或洋馆的照片。"}});

  // ---- route 3: 远舟 in the Chinese restaurant (white tiger room 34)
  t.push_back({"r3.shoe", "白虎厅里的红鞋",
               {route(3), notPlayed(30, 1)},
               {},
               {"醒来的地方是中餐馆的白虎厅。先别急着找门，四下看看这间包厢。",
                "就在圆桌与转盘这一面，随处点一下：远舟会注意到一样让他心里一紧的东西。",
                "在白虎厅圆桌这一面点一下，想起那只红鞋的往事；接着要在「把这股火发泄出来」和「冷静，先别冲动」之间选一个——两个回答会把这一章引向不同的路，也通往不同的结局。"}});
  t.push_back({"r3.key", "包厢里的东西",
               {route(3), played(30, 1)},
               {got(89)},
               {"出去之前，先把这间包厢里用得上的东西带上。",
                "圆桌上放着一把钥匙和一盒吃的。",
                "点圆桌上的中餐馆包厢钥匙把它收起来，旁边的军用口粮也一并带上，累了可以双击它选「使用」。"}});
  // the anger path: the forced doors, the stick, the coffin, the tiles
  t.push_back({"r3.force", "锁住的门",
               {route(3), kAnger, got(89)},
               {visited(35)},
               {"通往走廊的门锁着，密码也不知道。可远舟现在一肚子火……",
                "转到有门、密码器和起雾的窗的那一面，直接去推那扇门。",
                "一下接一下地点通往走廊的门（连着推六次左右），远舟的火气会让他把门硬撞开。每撞开一扇门都要耗掉不少体力。"}});
  t.push_back({"r3.break", "走廊尽头的门",
               {route(3), kAnger, visited(35)},
               {visited(36)},
               {"走廊里的门大多锁着，可有一扇看起来不太结实。",
                "去走廊东段，看看青龙厅的门。",
                "在宴会厅走廊东段反复点青龙厅的门，把它撞开。这是第二扇被撞开的门：远舟的肩膀会受伤，他会想找件东西防身。"}});
  t.push_back({"r3.stick", "防身的东西",
               {route(3), kAnger, visited(36)},
               {got(100)},
               {"肩膀受了伤，赤手空拳太危险了，得找件能当武器的东西。",
                "就在青龙厅里，通往走廊的门旁边、茶柜那边。",
                "在青龙厅转到通往走廊的门那一面，点靠在茶柜边的木棍把它拿起来。"}});
  // Names no temper, since both paths reach room 36 and need the arm. On the anger path r3.stick
  // stands above it, so the stick comes first; a calm player arrives here straight from r3.azure.
  t.push_back({"r3.arm", "青龙厅的圆桌",
               {route(3), visited(36)},
               {got(104)},
               {"青龙厅里还有一件奇怪的东西，像是从某个玩偶身上掉下来的。",
                "转到青龙厅圆桌与电视那一面，看看桌上。",
                "在青龙厅的圆桌那一面，点桌上的人偶右臂把它收起来。"}});
  // Done at state 2 of puzzle 16, when the coffin is aside but the arm still sits in its lid;
  // state 3 means the arm is back in the bag.
  t.push_back({"r3.coffin", "卫生间门前的棺材",
               {route(3), kAnger, got(104)},
               {miti(16, 2)},
               {"青龙厅卫生间的门被一口棺材堵着。棺材盖上有个形状古怪的凹槽……",
                "凹槽的形状像一只手臂，而你手里正好有一样东西。",
                "转到堵住卫生间门的棺材，点开棺材盖，选中人偶的右臂放进凹槽，再点一下把棺材推到一边。"}});
  // got(104) stays true while the arm is in the coffin, so the puzzle's state has to tell that it
  // must be fetched; r3.hexagram asks for held(104) and cannot apply before. Once puzzle 1 is at
  // state 2 the arm has served, and mitiBelow(1, 2) drops the reminder.
  t.push_back({"r3.armback", "嵌在棺材上的手臂",
               {route(3), miti(16, 2), mitiBelow(1, 2)},
               {miti(16, 3)},
               {"棺材挪开了，可那只手臂还嵌在棺材盖上。后面也许还用得着它。",
                "放进凹槽的东西是可以取回来的。",
                "在棺材的特写里再点一下嵌在凹槽里的人偶右臂，把它取回道具栏。棺材不会挪回去，卫生间的门照样能走。"}});
  t.push_back({"r3.duck", "青龙厅的卫生间",
               {route(3), kAnger, miti(16, 3)},
               {got(99)},
               {"被棺材挡住的那扇门后面是什么？",
                "进青龙厅的卫生间，看看洗手台。",
                "穿过棺材后面的门进入青龙厅卫生间，转到洗手台那一面，点那只玩具鸭把它收起来。"}});
  t.push_back({"r3.wall", "瓷砖墙",
               {route(3), kAnger, got(99)},
               {played(1, 9)},
               {"卫生间里还有一面墙，让远舟很不舒服。",
                "转到卫生间的瓷砖墙那一面。手里有木棍，他就没那么怕了。",
                "在青龙厅卫生间转到瓷砖墙，点一下墙：有木棍在手，那些嘲笑声不过是一面墙而已。"}});
  // Tooth 70 is 60 + 10, the tooth of key 10; r3.key10 later takes it for granted and tests the
  // handle alone.
  t.push_back({"r3.tooth", "白虎厅的卫生间",
               {route(3), kAnger, played(1, 9)},
               {got(70)},
               {"白虎厅里还有一扇门没进去过。",
                "白虎厅电视柜旁边就是卫生间的门，那把中餐馆包厢钥匙能打开它。",
                "经青龙厅回到走廊，再进白虎厅，转到电视柜与卫生间的门那一面，用中餐馆包厢钥匙开门；在卫生间的洗手台那边捡起10号钥匙齿，顺便看清墙上那张画着蟑螂的纸条。"}});
  // the calm path: the shoe out of the window, the keypad, the brass key
  t.push_back({"r3.takeshoe", "地上的红鞋",
               {route(3), kCalm, got(89)},
               {got(19)},
               {"那只红鞋让远舟心里堵得慌。与其躲着它，不如把它处理掉。",
                "红鞋就在白虎厅电视柜旁的地上。",
                "转到白虎厅电视柜与卫生间门那一面，点地上的红鞋把它拿起来。"}});
  // got(19) remains true after the shoe has left the bag, so throwing it out does not bring
  // r3.takeshoe back, as a held(19) there would.
  t.push_back({"r3.window", "起雾的窗",
               {route(3), kCalm, got(19)},
               {played(30, 6)},
               {"拿着这只鞋，远舟只想把它扔得远远的。",
                "白虎厅通往走廊的门旁边有一扇起雾的窗。",
                "转到有门、密码器和起雾的窗的那一面，在道具栏里选中红鞋，再点那扇窗，把鞋扔出去。"}});
  t.push_back({"r3.keypad", "门边的密码器",
               {route(3), kCalm, played(30, 6)},
               {miti(23, 1)},
               {"红鞋原来压着的地方留下了一张纸条，写的是按键的顺序。",
                "电视柜那一面的地上：纸条上画着九宫格，标着“一”“二”“三”，还写着“按序”。",
                "打开白虎厅门边的密码器，依次按 2、9、4（纸条上“一”在2号键，“二”在9号键，“三”在4号键）。"}});
  t.push_back({"r3.corridor", "走廊",
               {route(3), kCalm, miti(23, 1)},
               {visited(35)},
               {"密码器解开了，门也就开了。",
                "白虎厅通往走廊的那扇门。",
                "点白虎厅通往走廊的门，走进宴会厅走廊。"}});
  t.push_back({"r3.azure", "青龙厅",
               {route(3), kCalm, visited(35)},
               {visited(36)},
               {"走廊里的门大多锁着，手里那把铜钥匙还没用过。",
                "走廊东段的青龙厅。",
                "走到宴会厅走廊东段，选中中餐馆包厢钥匙，点青龙厅的门，进去看看。"}});
  // both paths: the hexagram, the plant's corridor, the painting
  t.push_back({"r3.hexagram", "走廊上的六芒星",
               {route(3), held(104), mitiBelow(1, 2)},
               {},
               {"那只人偶手臂不只是个摆设。走廊的墙上有个会发光的图案。",
                "宴会厅走廊西段、大堂门边有一颗小星星，点它就能看到墙上的六芒星。",
                "回到宴会厅走廊，点西段大堂门边的小星星转到墙上的六芒星；选中人偶的右臂，点在亮着的星上。法阵被激活后，走廊西段的破窗就成了通路。"}});
  t.push_back({"r3.painting", "r e c o r d",
               {route(3), miti(1, 2)},
               {miti(20, 3)},
               {"穿过破窗下到的是化工厂的中廊。地上有人用粉笔写了些什么，和那只红鞋有关。",
                "化工厂中廊的地上，红鞋旁写着 r e c o r d；宴会厅走廊东段那幅抽象画的碎片上，也各有一个字母。",
                "从破窗爬回宴会厅走廊，在东段点那幅抽象画，按顺序点碎片上的 r、e、c、o、r、d；点完后再点一下写着“e”的大碎片，画后的暗格就会打开。"}});
  // Both items must be taken: `done` is met when all its conditions hold, so with the bullets in
  // hand and the card left behind the step stays. r3.slotsall relies on item 57 and r3.fork on
  // item 11.
  t.push_back({"r3.compartment", "画后的暗格",
               {route(3), miti(20, 3)},
               {got(11), got(57)},
               {"暗格开了，里面的东西都带走。",
                "看看暗格里面：一夹小东西和一张卡片。",
                "在抽象画的特写里点暗格里的子弹和门禁卡·S，把两样都收起来。"}});
  // the anger path's close: every bullet in, the knocks, key 10
  t.push_back({"r3.slotsall", "九个弹孔",
               {route(3), kAnger, got(57)},
               {countBelow(57, 1)},
               {"这一路还缺一把能打开试剂室的钥匙。先去看看破窗下面、试剂室门边那块有九个孔的面板。",
                "化工厂中廊试剂室门边的弹孔面板：子弹一颗颗放进去，每颗都会带上自己的编号。",
                "从破窗下到化工厂中廊，打开试剂室门边的弹孔面板，把子弹一颗接一颗全部放进九个孔里（门不会开，子弹会用光）；记住每个孔里子弹的编号，敲瓷砖时要用。"}});
  // Shows while the bullet count is 0; at 1 or more r3.slotsall, which stands above, is current
  // again. {knocks} is read from where the bullets lie, so it makes sense once bullets 1 to 3 are
  // in their bores.
  t.push_back({"r3.knock", "瓷砖墙的暗号",
               {route(3), kAnger, countBelow(57, 1)},
               {miti(22, 1)},
               {"白虎厅卫生间那张画着蟑螂的纸条，说的是敲几下。",
                "纸条上写着①五下、②一下、③两下：圈里的数是子弹的编号，要敲的是那颗子弹所在位置的那块瓷砖。",
                "回到青龙厅卫生间的瓷砖墙，点墙打开特写，照子弹在弹孔里的位置敲砖：{knocks}（瓷砖和弹孔一样，从左上角起一行一行地数）。"}});
  t.push_back({"r3.handle", "碎掉的瓷砖",
               {route(3), miti(22, 1)},
               {got(23)},
               {"瓷砖碎了，后面藏着东西。",
                "看看敲碎的那块瓷砖后面。",
                "在瓷砖墙的特写里点碎砖后露出的荆棘钥匙柄，把它收起来。"}});
  // Tooth 70 and handle 23 make item 10 here, though NumberedKey starts key 10 with the parts 70
  // and 30: any handle fits a numbered tooth. `done` looks for the finished key, whatever its
  // handle.
  t.push_back({"r3.key10", "拼一把钥匙",
               {route(3), got(23)},
               {got(10)},
               {"钥匙柄和钥匙齿，拼起来就是一把完整的钥匙。",
                "双击道具栏里的10号钥匙齿，在查看界面里把荆棘钥匙柄放到它的图片上。",
                "双击10号钥匙齿打开查看，再点道具栏里的荆棘钥匙柄、点查看界面的图片，拼成10号钥匙。"}});
  t.push_back({"r3.reagent10", "10号锁孔",
               {route(3), got(10)},
               {visited(162)},
               {"10号锁孔在哪里见过？",
                "化工厂中廊那扇通往试剂室的门。",
                "从破窗下到化工厂中廊，选中10号钥匙点试剂室的门，走进去。"}});
  // the calm path's two ways from the plant's corridor
  t.push_back({"r3.reagent", "试剂室",
               {route(3), miti(21, 1)},
               {visited(162)},
               {"弹孔面板解开了，试剂室的门也开了。",
                "化工厂中廊通往试剂室的门。",
                "点化工厂中廊通往试剂室的门走进去；没放进弹孔的子弹还留在身上。"}});
  // This step and r3.pool have to stay above r3.fork. A calm player still counts as having got
  // item 11, and the fork has no `done`, so it would otherwise remain current after the identity
  // door.
  t.push_back({"r3.toolstore", "后廊",
               {route(3), visited(132)},
               {visited(133)},
               {"后廊有三扇门，身上那张门禁卡·S派得上用场。",
                "认得字母S的那扇身份门通往工具仓。",
                "在后廊选中门禁卡·S，点通往工具仓的那扇门，走进去。"}});
  t.push_back({"r3.pool", "废液池的门",
               {route(3), visited(133)},
               {},
               {"工具仓里有一扇没有钥匙的门，门边贴着符。它看上去不太结实。",
                "工具仓身份门旁边那扇通往废液池的门；门边的符写着“天河水”。",
                "点通往废液池的门：第一次远舟会犹豫，再点一次，就能选择把门撞开走进废液池——那里是这一章的另一个结局。"}});
  // Describes both ways until one of them takes effect: solving puzzle 21 makes r3.reagent hold, a
  // visit to room 132 makes r3.toolstore hold, and both stand higher in the table.
  t.push_back({"r3.fork", "化工厂中廊的两条路",
               {route(3), kCalm, got(11)},
               {},
               {"化工厂中廊还有两扇没打开的门：一扇通往试剂室，一扇是身份验证门。走哪一扇，故事就往哪边走。",
                "试剂室门边的弹孔面板旁贴着一张纸条，写着五个数字的位置；另一头的身份验证门，认得这里的人。",
                "从宴会厅走廊的破窗下到化工厂中廊。想进试剂室：打开弹孔面板，照纸条放子弹——第一行中间3，第二行左1右5，第三行左2右4（每颗子弹带上下一个编号，多放的可以再点出来），门就开了。想走另一条路：转到后廊与控制室的门那一面，点身份验证门，再点「身份验证」，选远舟自己的名字“穆远舟”。"}});
  t.push_back(lost("r3.more", 3));

  // ---- route 4: 知夏 in the office corridor (room 43)
  t.push_back({"r4.key", "白板上的钥匙",
               {route(4)},
               {got(90)},
               {"写字楼的走廊里冷冷清清。先看看墙上挂着的东西。",
                "会议室门边的白板上挂着一把钥匙。",
                "在走廊会议室与员工办公室的门那一面，点白板上挂着的停尸间钥匙，把它收起来。"}});
  // The first five steps of route 4 form a chain in which each `done` is the next one's `when`:
  // item 90, puzzle 25, item 65, item 101, puzzle 32. A step put in between must take over one of
  // these links, or a gap falls through to r4.more.
  t.push_back({"r4.box", "角落的纸皮箱",
               {route(4), got(90)},
               {miti(25, 1)},
               {"走廊角落里有一只用胶带封死的纸皮箱。",
                "钥匙齿够锋利，可以割开胶带。",
                "转到走廊角落的纸皮箱，点开它，选中停尸间钥匙点在封条上割开；看完后点特写外面离开，接下来会发生一些事。"}});
  t.push_back({"r4.lift", "电梯里",
               {route(4), miti(25, 1)},
               {got(65)},
               {"慌乱中逃进了电梯。先冷静下来，看看脚下。",
                "南2号电梯的地板上有一样小东西。",
                "在南2号电梯里点地上的5号钥匙齿收起来，然后穿过轿厢后门进入北2号电梯，从那里回到写字楼走廊。"}});
  t.push_back({"r4.head", "纸皮箱里的人头",
               {route(4), got(65)},
               {got(101)},
               {"回到走廊，那只纸皮箱里的东西还得再确认一次。",
                "先转到白板那一面看一眼，再回到角落的纸皮箱。",
                "回到写字楼走廊，先转到白板那一面，然后回到角落重新打开纸皮箱：里面只是个人偶的头。点它，把人偶的头取出来。"}});
  t.push_back({"r4.meeting", "会议室的门",
               {route(4), got(101)},
               {miti(32, 1)},
               {"会议室的门锁着，门边有一个密码器。",
                "白板左边贴着一张通知，说的就是这个密码器。",
                "点白板左边的通知读一读（按三次，4 和 7 缺一不可）；打开会议室门边的密码器，按 4、7、1，门就开了。"}});
  // An optional errand that appears once the office key, item 84, is taken. It stands above
  // r4.star because that step already holds and would win. mitiBelow(1, 2) withdraws it after the
  // hexagram is active, so a player who went on without the card is not sent back.
  t.push_back({"r4.card", "员工办公室",
               {route(4), got(84), mitiBelow(1, 2)},
               {got(108)},
               {"员工办公室里有一样东西，之后能换来一件保命的装备。",
                "员工办公室里的读卡器插着一张银行卡。",
                "用员工办公室钥匙打开走廊上员工办公室的门，转到读卡器那一面，点读卡器取出插在里面的银行卡（卡上那四组数字之后要用）。"}});
  t.push_back({"r4.star", "会议室的六芒星",
               {route(4), miti(32, 1)},
               {miti(1, 2)},
               {"会议室门边的墙上有一个六芒星，和你手里那个人偶的头似乎有关。",
                "人偶的头能唤醒亮着的星。不过员工手册里说，楼下的实验区会漏毒气，应急柜里有防毒面具。",
                "在会议室转到门边的六芒星，选中人偶的头点在亮着的星上，法阵激活后从档案室那一面的破窗下去。想先备好防毒面具，就先拿上会议桌上的员工办公室钥匙，去员工办公室取读卡器里的银行卡再来。"}});
  t.push_back({"r4.morgue", "停尸间",
               {route(4), miti(1, 2)},
               {visited(121)},
               {"穿过法阵来到的是工地的停尸间。这里的门，你早就有钥匙了。",
                "停尸台那一面的门。",
                "在停尸间选中停尸间钥匙，点停尸台那一面的门，出去就是地铁站的西进站厅。"}});
  // Must be above r4.station, whose visited(121) stays true for the rest of the play. The same
  // goes for the four steps that follow this one.
  t.push_back({"r4.sluice", "蓄水池",
               {route(4), visited(153)},
               {},
               {"门在身后锁上了，只能往前走。",
                "下水道中段通往蓄水池的闸门开着。",
                "穿过下水道中段通往蓄水池的门，走进蓄水池——那里有人在等着。"}});
  // Tests where the player stands, not where they have been, so the text goes away when they walk
  // back out of room 118 and the broader steps below return.
  t.push_back({"r4.bolt", "闩着的门",
               {route(4), inRoom(118)},
               {},
               {"生化试验室里有一扇闩着的门，门后就是下水道。",
                "通往下水道中段的那扇门：第一次点是拉开门闩，第二次才是开门。",
                "转到通往下水道中段的门，连点两下把门打开。门一开毒气就会涌出来：身上有防毒面具才撑得过去。"}});
  t.push_back({"r4.platform", "站台",
               {route(4), inRoom(123)},
               {},
               {"铁轨对面有一扇门。",
                "走到西候车厅的站台边缘与铁轨那一面。",
                "在西候车厅转到站台边缘，点铁轨对面的那扇门，她会问要不要从铁轨上走过去——这一选，就是这条路的结局。"}});
  // Hands over to r4.cabinet on the first visit to room 116, and getting item 59 ends both.
  // Without the bank card, item 108, this step is passed over and r4.station shows instead.
  t.push_back({"r4.iddoor", "身份验证门",
               {route(4), visited(121), got(108), notGot(59), notVisited(116)},
               {},
               {"银行卡上的数字是一只柜子的密码线索，那只柜子在实验区里。",
                "西进站厅里通往实验区中廊的那扇身份验证门。",
                "在西进站厅点停尸间旁通往中廊的身份验证门，再点「身份验证」，选知夏自己的名字“裴知夏”，门就开了。"}});
  t.push_back({"r4.cabinet", "防毒面具柜",
               {route(4), visited(116), notGot(59)},
               {},
               {"中廊的防毒面具柜上了锁，要四位密码。",
                "旁边资料室的墙上有一张按键对照表；银行卡上那四组数字，每组要么是某个按键的号码，要么是倒过来写的。",
                "去资料室看墙上的对照表，把银行卡上的四组数字逐一换成按键号（倒着写的也算），回到中廊在柜子上依次按 {maskCode}，取出防毒面具。"}});
  t.push_back({"r4.station", "地铁站",
               {route(4), visited(121)},
               {},
               {"从西进站厅有两条路：一条去站台，一条穿过整个车站去下水道。",
                "闸机后面是西候车厅和铁轨；另一边的通道经售票厅、检票大厅，一路通到生化试验室。",
                "想去下水道：走西进站厅的通道，经售票厅、检票大厅、员工休息室、行车办公室、西通道和泵房，到生化试验室。想去站台：穿过闸机进西候车厅。两条路通往不同的结局；下水道那边有毒气，戴上防毒面具才安全。"}});
  t.push_back(lost("r4.more", 4));

  // ---- route 5: 临川 in the mansion's master bedroom (room 52)
  // the reservoir first: a player may reach it before the lab and its wheel
  t.push_back({"r5.gate", "闸门",
               {route(5), miti(9, 2)},
               {},
               {"水静下来了。",
                "蓄水池通往中段的闸门那一面。",
                "转回闸门那一面，点闸门，走进静下来的水里。"}});
  // Order matters in this group: r5.swim asks for no more than room 152, so it comes after this
  // step, which also wants the wheel, and after r5.gate, which wants the water off. A player
  // without item 58 therefore gets the warning.
  t.push_back({"r5.pipe", "水管",
               {route(5), visited(152), got(58)},
               {miti(9, 2)},
               {"池壁上的水管还在往蓄水池里灌水，水流太急。",
                "池壁上的水管那一面：管子上缺了个零件，正好是手轮的形状。",
                "转到池壁上的水管，点开管道的缺口，选中手轮装上去，再点一下把它拧紧，关掉水。"}});
  t.push_back({"r5.swim", "蓄水池的水",
               {route(5), visited(152)},
               {},
               {"水管里的水一直在往池里灌，这样下水太冒险了。",
                "池壁的水管上缺一个手轮；手轮在生化试验室里（下水道中段电闸旁那扇9号锁孔的门后）。",
                "先去生化试验室取手轮，装在池壁的水管上关水，再下水。若现在就游：体力充足，还会有人把你拉上来；体力不足就会沉下去——下水前先吃点东西、歇一歇。"}});
  // Stands above the bedroom and lab steps so that it wins as soon as puzzle 19 is at state 1. A
  // player who pulls the levers before fetching the wheel is led on to room 152 and then to
  // r5.swim.
  t.push_back({"r5.reservoir", "蓄水池",
               {route(5), miti(19, 1)},
               {visited(152)},
               {"闸门开了。",
                "下水道中段通往蓄水池的闸门。",
                "穿过下水道中段的闸门，进入蓄水池。"}});
  t.push_back({"r5.bedroom", "主人房",
               {route(5)},
               {got(105)},
               {"醒来的地方是洋馆的主人房。门缝里塞进来一张纸条，床尾也放着什么东西。",
                "看看床尾那只箱子上面。",
                "在主人房雾窗与床那一面，点床尾箱子上的人偶左腿把它收起来；窗上的雾也可以点点看。"}});
  t.push_back({"r5.raven", "书桌",
               {route(5), got(105)},
               {got(27)},
               {"书桌那边还有一样东西，是一把钥匙的一半。",
                "转到书桌与通往走廊的门那一面，烛台旁边。",
                "转到书桌那一面，点烛台旁的渡鸦钥匙柄把它收起来。"}});
  // The brick shows four of the digits 1 to 9 and the code is the other five in rising order: 1,
  // 3, 6 and 8 on the brick would give 2, 4, 5, 7, 9. The play draws them, so the answer names
  // {brickCode} instead of digits.
  t.push_back({"r5.brick", "会客厅的密码器",
               {route(5), got(27)},
               {miti(17, 1)},
               {"会客厅里那扇通往南走廊的门上有个密码器，旁边还有个凹槽。",
                "凹槽里放着一块砖：拿出来翻过来看看。密码器的铜牌上写着“砖上之数 皆不可按 余下五数 由小到大”。",
                "从主人房经宴会厅、配膳室和小客厅走到会客厅，取出凹槽里的砖头，在道具栏里双击翻看它背面的四个数字，再把砖放回凹槽；然后在密码器上依次按 {brickCode}（1 到 9 里砖上没有的五个数，从小到大）。"}});
  // Item 91 has getNeedOther = 105, so the leg is what brings it down; r5.bedroom has already seen
  // to it that the leg was taken.
  t.push_back({"r5.highkey", "够不着的钥匙",
               {route(5), miti(17, 1)},
               {got(91)},
               {"南走廊的窗边高处挂着一把钥匙，手够不着。要是有什么长一点的东西就好了。",
                "人偶的腿正好够长。",
                "在南走廊西段的窗那一面，选中人偶左腿，点挂在高处的钥匙把它敲下来，宴会厅钥匙就到手了。"}});
  // The stairs lead back to the same corridor, so no new room can mark the step as taken; the
  // scene's module 4 does.
  t.push_back({"r5.stairs", "楼梯",
               {route(5), got(91)},
               {played(50, 4)},
               {"南走廊尽头有楼梯，下去看看能不能离开。",
                "南走廊的楼梯口那一面。",
                "转到南走廊的楼梯口，点楼梯走下去——你会发现自己又回到了同一条走廊。"}});
  t.push_back({"r5.star", "熄灭的星",
               {route(5), played(50, 4)},
               {miti(1, 2)},
               {"门缝里那张纸条写着：第五颗星熄灭了，想回去，就用火把它找回来。",
                "南走廊窗边的地板上有一个六芒星，有一颗星没亮，星下写着红字。纸条本身就能点着。",
                "转到窗边地板上的六芒星，先选中纸条点那颗暗星下的红字，把纸条点燃；再把燃烧的纸条放到星上点亮它；最后选中人偶左腿点在星上，六颗星就都醒了。"}});
  t.push_back({"r5.sewer", "破窗",
               {route(5), miti(1, 2)},
               {visited(154)},
               {"法阵醒了，走廊里有样东西变了。",
                "南走廊西段那扇破窗。",
                "转到南走廊西段，点那扇破窗钻进去，下到下水道南段。"}});
  t.push_back({"r5.container", "集装箱",
               {route(5), visited(154)},
               {got(80)},
               {"下水道南段有一架梯子通向上面。",
                "顺着梯子爬进集装箱：深处的墙上有粉笔记号，地上还有东西。",
                "从下水道南段爬梯子进集装箱，看清深处墙上的四个粉笔记号（最好拍下来），再点地上的砖头把它收起来。"}});
  t.push_back({"r5.levers4", "四杆电闸箱",
               {route(5), got(80)},
               {got(69)},
               {"集装箱墙上的记号是一组密码。用在哪里呢？",
                "集装箱场外、管廊旁的泵站墙上有个四杆电闸箱，刻度边的符号和那些记号是同一套。",
                "出集装箱，经集装箱场和管廊进泵站，打开墙上的四杆电闸箱，照粉笔记号把四根杆从左到右拨到刻度 {levers4}，再点一下打开暗格，取出9号钥匙齿。"}});
  t.push_back({"r5.key9", "拼一把钥匙",
               {route(5), got(69)},
               {got(9)},
               {"钥匙齿和主人房里拿到的钥匙柄，能拼成一把钥匙。",
                "双击渡鸦钥匙柄，在查看界面里把9号钥匙齿放上去。",
                "双击道具栏里的渡鸦钥匙柄打开查看，再点9号钥匙齿、点查看界面的图片，拼成渡鸦之钥（9号钥匙）。"}});
  t.push_back({"r5.middle", "下水道中段",
               {route(5), got(9)},
               {visited(153)},
               {"回到下水道，南段还有一扇门没开。",
                "下水道南段通往中段的门，用的是宴会厅钥匙。",
                "经管廊、集装箱场和集装箱回到下水道南段，选中宴会厅钥匙点通往中段的门，进入下水道中段。"}});
  // Comes before r5.levers5, which holds from room 153 on as well, so the wheel is suggested
  // before the levers and is at hand when the water has to be shut off.
  t.push_back({"r5.lab", "9号锁孔",
               {route(5), visited(153)},
               {visited(118)},
               {"下水道中段又传来孩子的哭声，哭声旁边有一扇门。",
                "电闸旁边通往实验区的门，锁孔上刻着“9”。",
                "在下水道中段转到电闸那一面，选中渡鸦之钥（9号钥匙）点旁边的门，进入生化试验室。"}});
  t.push_back({"r5.wheel", "手轮",
               {route(5), visited(118)},
               {got(58)},
               {"试验室的台子上有一个零件，看上去能装在管道上。",
                "生化试验室解剖室与配电室的门那一面。",
                "在生化试验室点台子上的手轮把它收起来，然后从通往下水道中段的门回去。"}});
  // The lever positions 3, 1, 4, 0, 2 are fixed text, unlike those of the four-lever box, which
  // are read through {levers4}. Solving puzzle 19 hands over to r5.reservoir near the top of the
  // route.
  t.push_back({"r5.levers5", "五杆电闸",
               {route(5), visited(153), got(80)},
               {miti(19, 1)},
               {"下水道中段的电闸箱有五根杆，每根杆上方都画着一个图形。",
                "数一数每个图形里有几块被围起来的空白：铭牌上写着○=1、8=2。",
                "打开下水道中段的五杆电闸，照图形里封闭空间的个数拨杆：三叶草3、三角形1、窗户4、十字0、眼镜2，通往蓄水池的闸门就开了；再点一下，电闸箱会打开。"}});
  t.push_back(lost("r5.more", 5));
  return t;
}
}  // namespace

namespace {
// A puzzle's saved list entry k, as numbers (empty when it has another shape).
std::vector<int> numbers(Ctx& ctx, int puzzle, size_t k) {
  // Anything but an array at entry k gives an empty list, which ends up as an empty value in the
  // hint. Elements that are not numbers are dropped and the rest move up, so a caller that counts
  // positions needs a list of numbers throughout.
  std::vector<int> out;
  if (!ctx.play || size_t(puzzle) >= ctx.play->miti().size()) return out;
  const auto& arr = ctx.play->miti()[size_t(puzzle)]->re_arr;
  if (!arr.is_array() || arr.size() <= k || !arr[k].is_array()) return out;
  for (const auto& v : arr[k])
    if (v.is_number()) out.push_back(v.get<int>());
  return out;
}
std::string joined(const std::vector<int>& v) {
  std::string s;
  // The separator goes before each number but the first: 2, 4, 5 becomes "2、4、5".
  for (size_t i = 0; i < v.size(); ++i) s += (i ? "、" : "") + std::to_string(v[i]);
  return s;
}
}  // namespace

// The names tested here must match the ones in braces in build(). An unknown name, or a puzzle
// that has no list yet, gives "", and HintBook::text() then puts its own phrase in that place.
std::string hintValue(const std::string& name, Ctx& ctx) {
  // puzzle 17: the five digits the brick leaves out, ascending
  if (name == "brickCode") return joined(numbers(ctx, 17, 1));
  // puzzle 31: the four buttons the bank card's numbers stand for
  if (name == "maskCode") return joined(numbers(ctx, 31, 1));
  // puzzle 18: the notch of each lever, left to right, with the glyph the scale shows there
  if (name == "levers4") {
    // Indexed by the notch itself, so the ten glyphs must stay in the order of the scale from 0 to
    // 9; the range test in the loop keeps other numbers from reading past the table. Notches 0 and
    // 4 give "0（圆圈）、4（方块）".
    static const char* const kGlyphs[] = {"圆圈", "一横", "V", "三角", "方块", "X", "带点的圆圈", "Z", "沙漏", "T"};
    std::string s;
    for (int n : numbers(ctx, 18, 1))
      if (n >= 0 && n <= 9) s += (s.empty() ? "" : "、") + std::to_string(n) + "（" + kGlyphs[n] + "）";
    return s;
  }
  // puzzle 21: the bore of bullets 1, 2 and 3, which is the tile to knock five, one and two times
  if (name == "knocks") {
    // The position in this list is the bore and the value is the number of the bullet in it.
    const std::vector<int> bores = numbers(ctx, 21, 1);
    static const char* const kTimes[] = {"五下", "一下", "两下"};
    std::string s;
    // Goes through the bullets first and the bores second, so the text follows the note's order of
    // five, one and two knocks wherever the bullets lie. With bores 0, 3, 0, 1, 0, 0, 2 it reads
    // "第4块敲五下，第7块敲一下，第2块敲两下". A bullet that is in no bore is left out.
    for (int b = 1; b <= 3; ++b)
      for (size_t i = 0; i < bores.size(); ++i)
        if (bores[i] == b) s += (s.empty() ? "" : "，") + std::string("第") + std::to_string(i + 1) + "块敲" + kTimes[b - 1];
    return s;
  }
  return {};
}

const std::vector<HintStep>& hintSteps() {
  // Built on the first call and not changed after, so the step pointers HintBook::current() hands
  // out stay valid.
  static const std::vector<HintStep> kSteps = build();
  return kSteps;
}

}  // namespace qm

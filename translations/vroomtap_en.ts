<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Vroomtap 開発チーム</source>
        <translation>The Vroomtap team</translation>
    </message>
    <message>
        <source>ローマ字タイピング練習ソフト</source>
        <translation>Romaji typing practice</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>不明なエラーが発生しました。</source>
        <translation>An unknown error occurred.</translation>
    </message>
</context>
<context>
    <name>ClassCommands</name>
    <message>
        <source>クラスの接続ファイルを開く</source>
        <translation>Open a class connection file</translation>
    </message>
    <message>
        <source>クラスの接続ファイル (*.vroomtap-class);;すべてのファイル (*)</source>
        <translation>Class connection files (*.vroomtap-class);;All files (*)</translation>
    </message>
    <message>
        <source>クラス(&amp;C)...</source>
        <translation>&amp;Class...</translation>
    </message>
    <message>
        <source>クラスをやめる(&amp;V)</source>
        <translation>Lea&amp;ve the class</translation>
    </message>
    <message>
        <source>クラスの成績(&amp;C)...</source>
        <translation>&amp;Class...</translation>
    </message>
    <message>
        <source>クラスの接続ファイルとして読めません: %1</source>
        <translation>This is not a class connection file: %1</translation>
    </message>
</context>
<context>
    <name>ClassStatusLine</name>
    <message>
        <source>まだ送っていません</source>
        <translation>nothing sent yet</translation>
    </message>
    <message>
        <source>最後の送信 %1</source>
        <translation>last sent %1</translation>
    </message>
    <message>
        <source>クラス: 送信待ちなし・%1</source>
        <translation>Class: no runs waiting · %1</translation>
    </message>
    <message>
        <source>クラス: 送信待ち %1 件・%2</source>
        <translation>Class: %1 runs waiting · %2</translation>
    </message>
    <message>
        <source>（サーバーにつながりません）</source>
        <translation> (the server cannot be reached)</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>順位</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>今週の最高速度</source>
        <translation>Best speed this week</translation>
    </message>
    <message>
        <source>今週の練習（分）</source>
        <translation>Minutes this week</translation>
    </message>
    <message>
        <source>今週の回数</source>
        <translation>Runs this week</translation>
    </message>
    <message>
        <source>最高速度</source>
        <translation>Best speed</translation>
    </message>
    <message>
        <source>課題</source>
        <translation>Assignment</translation>
    </message>
    <message>
        <source>出した日（UTC）</source>
        <translation>Published (UTC)</translation>
    </message>
    <message>
        <source>練習した回数</source>
        <translation>Your runs on it</translation>
    </message>
    <message>
        <source>週</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>Runs</translation>
    </message>
    <message>
        <source>平均速度</source>
        <translation>Mean speed</translation>
    </message>
    <message>
        <source>平均正確率（%）</source>
        <translation>Mean accuracy (%)</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>ミス</source>
        <translation>Misses</translation>
    </message>
    <message>
        <source>打鍵</source>
        <translation>Hits</translation>
    </message>
    <message>
        <source>ミス率（%）</source>
        <translation>Miss rate (%)</translation>
    </message>
    <message>
        <source>週ごと</source>
        <translation>Weeks</translation>
    </message>
    <message>
        <source>よく間違えるキー</source>
        <translation>Keys missed most</translation>
    </message>
    <message>
        <source>クラスのサーバーから読んでいます…</source>
        <translation>Reading from the class server…</translation>
    </message>
    <message>
        <source>クラス</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>CSVに書き出す…</source>
        <translation>Export to CSV…</translation>
    </message>
    <message>
        <source>課題を出す…</source>
        <translation>Publish an assignment…</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>クラスのサーバーから読めませんでした: %1</source>
        <translation>The class server could not be read: %1</translation>
    </message>
    <message>
        <source>先生として見ています。</source>
        <translation>You see the class as its teacher.</translation>
    </message>
    <message>
        <source>今週の順位と課題です。</source>
        <translation>This week&apos;s ranking and your assignments.</translation>
    </message>
    <message>
        <source>CSVに書き出す</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>書き出せませんでした: %1</source>
        <translation>Could not write %1</translation>
    </message>
    <message>
        <source>課題にする自分の文章がありません。先に「自分の文章」で作ってください。</source>
        <translation>You have no own texts to publish. Make one under My texts first.</translation>
    </message>
    <message>
        <source>課題を出す</source>
        <translation>Publish an assignment</translation>
    </message>
    <message>
        <source>クラスに出す自分の文章:</source>
        <translation>Own text to publish for the class:</translation>
    </message>
    <message>
        <source>課題を出せませんでした: %1</source>
        <translation>The assignment could not be published: %1</translation>
    </message>
    <message>
        <source>「%1」を課題に出しました。</source>
        <translation>“%1” is published as an assignment.</translation>
    </message>
    <message>
        <source>ランキング</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>課題の一覧</source>
        <translation>Assignments</translation>
    </message>
</context>
<context>
    <name>ClearRecordsDialog</name>
    <message>
        <source>クリア確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>よろしいですか？</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>GameRoad</name>
    <message>
        <source>敵に逃げ切られた････</source>
        <translation>The enemy got away...</translation>
    </message>
    <message>
        <source>LEVEL:%1  クリア!!</source>
        <translation>LEVEL %1  CLEAR!!</translation>
    </message>
    <message>
        <source>車が大破しました！</source>
        <translation>Your car is wrecked!</translation>
    </message>
</context>
<context>
    <name>GameRun</name>
    <message>
        <source>直接入力に
切り替えて下さい</source>
        <translation>Turn off your
input method</translation>
    </message>
    <message>
        <source>一時停止中（キー無効）
Pause か Ctrl+P で再開</source>
        <translation>PAUSED (no keys)
Pause or Ctrl+P resumes</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>ゲームモード</source>
        <translation>Game mode</translation>
    </message>
    <message>
        <source>ﾒﾆｭｰ(&amp;M)</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑﾚﾍﾞﾙ(&amp;L)</source>
        <translation>Game &amp;level</translation>
    </message>
    <message>
        <source>単語ﾚﾍﾞﾙ(&amp;W)</source>
        <translation>&amp;Words</translation>
    </message>
    <message>
        <source>設定（&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>ﾀｲﾌﾟﾐｽ時の処理(&amp;M)</source>
        <translation>On a &amp;mistake</translation>
    </message>
    <message>
        <source>ゲームスタート(&amp;S)</source>
        <translation>&amp;Start game</translation>
    </message>
    <message>
        <source>ゲーム中断(&amp;E)</source>
        <translation>&amp;End game</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑモードの終了(&amp;D)</source>
        <translation>Leave game mo&amp;de</translation>
    </message>
    <message>
        <source>Vroomtapの終了(&amp;X)</source>
        <translation>E&amp;xit Vroomtap</translation>
    </message>
    <message>
        <source>簡単(&amp;E)</source>
        <translation>&amp;Easy</translation>
    </message>
    <message>
        <source>普通(&amp;N)</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>なし(&amp;E)</source>
        <translation>&amp;Nothing</translation>
    </message>
    <message>
        <source>速度減速(&amp;R)</source>
        <translation>&amp;Slow down</translation>
    </message>
    <message>
        <source>別のつづりも受け付ける(&amp;A)</source>
        <translation>&amp;Accept other spellings</translation>
    </message>
    <message>
        <source>サウンド(&amp;U)...</source>
        <translation>So&amp;und...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>一時停止(&amp;P)</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>LEVEL：１  (&amp;E)</source>
        <translation>LEVEL 1 (&amp;E)</translation>
    </message>
    <message>
        <source>LEVEL：２  (&amp;N)</source>
        <translation>LEVEL 2 (&amp;N)</translation>
    </message>
    <message>
        <source>LEVEL：３  (&amp;D)</source>
        <translation>LEVEL 3 (&amp;D)</translation>
    </message>
    <message>
        <source>LEVEL：</source>
        <translation>LEVEL:</translation>
    </message>
    <message>
        <source>SCORE：</source>
        <translation>SCORE:</translation>
    </message>
    <message>
        <source>読みがなを表示(&amp;R)</source>
        <translation>Show &amp;reading</translation>
    </message>
    <message>
        <source>ローマ字を表示(&amp;O)</source>
        <translation>Show r&amp;omaji</translation>
    </message>
    <message>
        <source>ja</source>
        <comment>the game&apos;s figures: ja for full-width digits, en for half-width</comment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>GhostRace</name>
    <message>
        <source>ゴーストに%1秒差で勝った</source>
        <translation>You beat your ghost by %1 s</translation>
    </message>
    <message>
        <source>ゴーストに%1秒差で負けた</source>
        <translation>Your ghost beat you by %1 s</translation>
    </message>
    <message>
        <source>ゴーストと同着</source>
        <translation>Dead heat with your ghost</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>ヘルプファイル %1 が見つかりません。</source>
        <translation>The help file %1 was not found.</translation>
    </message>
</context>
<context>
    <name>HistoryCommands</name>
    <message>
        <source>記録の書き出し</source>
        <translation>Export records</translation>
    </message>
    <message>
        <source>%1回分の記録を書き出しました。

各回の成績：%2
キー別の成績：%3</source>
        <translation>Runs exported: %1

Runs: %2
Keys: %3</translation>
    </message>
    <message>
        <source>上達の記録を開けません（%1）。</source>
        <translation>Progress cannot be opened (%1).</translation>
    </message>
</context>
<context>
    <name>HistoryStatus</name>
    <message>
        <source>成績の履歴を開けませんでした</source>
        <translation>Could not open the history</translation>
    </message>
    <message>
        <source>成績の履歴を保存できませんでした</source>
        <translation>Could not save the history</translation>
    </message>
    <message>
        <source>成績の履歴を読み込めませんでした</source>
        <translation>Could not read the history</translation>
    </message>
    <message>
        <source>成績の記録を書き出せませんでした</source>
        <translation>Could not export the records</translation>
    </message>
    <message>
        <source>ファイルを開けません</source>
        <translation>the file cannot be opened</translation>
    </message>
    <message>
        <source>ほかに起動している Vroomtap が使用中です</source>
        <translation>another Vroomtap is using it</translation>
    </message>
    <message>
        <source>データベースが壊れています</source>
        <translation>the database is damaged</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>書き込みが許されていません</source>
        <translation>writing is not allowed</translation>
    </message>
    <message>
        <source>新しい版の Vroomtap で作られたファイルです</source>
        <translation>it was made by a newer Vroomtap</translation>
    </message>
    <message>
        <source>読み書きに失敗しました</source>
        <translation>reading or writing failed</translation>
    </message>
    <message>
        <source>%1（%2）。</source>
        <translation>%1 (%2). </translation>
    </message>
    <message>
        <source>成績の履歴が壊れていたため、%1 として残し、新しい履歴を始めました。</source>
        <translation>The history was damaged: it was kept as %1 and a new one started.</translation>
    </message>
    <message>
        <source>練習はそのまま続けられます。過去成績とランキングはこれまでどおり残ります。</source>
        <translation>You can go on practising. Past results and rankings are kept as before.</translation>
    </message>
</context>
<context>
    <name>KanaChart</name>
    <message>
        <source>清音</source>
        <translation>Basic kana</translation>
    </message>
    <message>
        <source>濁音・半濁音</source>
        <translation>Voiced kana (゛ and ゜)</translation>
    </message>
    <message>
        <source>拗音</source>
        <translation>Kana with small ya, yu, yo</translation>
    </message>
    <message>
        <source>外来語の音</source>
        <translation>Sounds of loanwords</translation>
    </message>
    <message>
        <source>記号</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>小さいかな</source>
        <translation>Small kana</translation>
    </message>
    <message>
        <source>っ：次のかなの子音を二回打ちます（きって → kitte、ざっし → zasshi）。っ だけなら %1。</source>
        <translation>っ: type the consonant of the next kana twice (きって → kitte, ざっし → zasshi). っ on its own: %1.</translation>
    </message>
    <message>
        <source>ん：いつでも %1 と打ちます（ほん → ho%1、みんな → mi%1na）。</source>
        <translation>ん: always type %1 (ほん → ho%1, みんな → mi%1na).</translation>
    </message>
    <message>
        <source>ん：母音（あいうえお）の前では %1、そのほか（子音の前と言葉の終わり）では n 一回です（きんえん → ki%1en、さんぽ → sanpo、ほん → hon）。</source>
        <translation>ん: type %1 before a vowel (あいうえお) and a single n everywhere else, before a consonant and at the end of a word (きんえん → ki%1en, さんぽ → sanpo, ほん → hon).</translation>
    </message>
    <message>
        <source>ん はほかに %1 でも打てます。</source>
        <translation>ん can also be typed %1.</translation>
    </message>
    <message>
        <source>ー：のばす音は %1 で打ちます（ケーキ → ke%1ki）。</source>
        <translation>ー: a long vowel mark is typed %1 (ケーキ → ke%1ki).</translation>
    </message>
    <message>
        <source>かな表</source>
        <translation>Kana chart</translation>
    </message>
    <message>
        <source>打ち方のきまり</source>
        <translation>Rules for typing</translation>
    </message>
    <message>
        <source>Shift+%1</source>
        <translation>Shift+%1</translation>
    </message>
    <message>
        <source>゛ と ゜：濁音と半濁音は、もとのかなのキーのあとに ゛ か ゜ のキーを打ちます（が → %1、ぱ → %2）。</source>
        <translation>゛ and ゜: for a voiced or semi-voiced kana, press the plain kana&apos;s key, then the ゛ or ゜ key (が → %1, ぱ → %2).</translation>
    </message>
    <message>
        <source>小さいかなと を は、Shift を押しながらキーを打ちます（ぁ → %1、ゃ → %2、っ → %3、を → %4）。</source>
        <translation>Small kana and を: hold Shift and press the key (ぁ → %1, ゃ → %2, っ → %3, を → %4).</translation>
    </message>
    <message>
        <source>ん：いつでも %1 のキー一つです（ほん → %2）。</source>
        <translation>ん: always the one key %1 (ほん → %2).</translation>
    </message>
    <message>
        <source>ー：のばす音は %1 のキーで打ちます（ケーキ → %2）。</source>
        <translation>ー: a long vowel is the %1 key (ケーキ → %2).</translation>
    </message>
    <message>
        <source>JIS 配列でないキーボードでは、ー と ろ は 1 の左のキーで打ちます（ろ は Shift を押しながら）。</source>
        <translation>On a keyboard that is not JIS, ー and ろ are on the key left of 1 (ろ with Shift).</translation>
    </message>
    <message>
        <source>取り込んだローマ字表の、一番短い打ち方です。</source>
        <translation>The shortest way to type each kana with the imported romaji table.</translation>
    </message>
    <message>
        <source>っ：%1（きって → %2、ざっし → %3）。</source>
        <translation>っ: %1 (きって → %2, ざっし → %3).</translation>
    </message>
    <message>
        <source>ん：%1（かん → %2、きんえん → %3）。</source>
        <translation>ん: %1 (かん → %2, きんえん → %3).</translation>
    </message>
    <message>
        <source>ー：%1（ケーキ → %2）。</source>
        <translation>ー: %1 (ケーキ → %2).</translation>
    </message>
</context>
<context>
    <name>KeyFiguresView</name>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>正打</source>
        <translation>Hits</translation>
    </message>
    <message>
        <source>ミス</source>
        <translation>Misses</translation>
    </message>
    <message>
        <source>ミス率（%）</source>
        <translation>Miss rate (%)</translation>
    </message>
    <message>
        <source>平均時間（ms）</source>
        <translation>Mean (ms)</translation>
    </message>
    <message>
        <source>遅いキー：%1</source>
        <translation>Slowest keys: %1</translation>
    </message>
    <message>
        <source>ミスの多いキー：%1</source>
        <translation>Most missed: %1</translation>
    </message>
    <message>
        <source>%1回（%2%）</source>
        <translation>%1× (%2%)</translation>
    </message>
</context>
<context>
    <name>KeyFiguresWindow</name>
    <message>
        <source>キー別成績</source>
        <translation>Key figures</translation>
    </message>
    <message>
        <source>期間</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>キーの色</source>
        <translation>Colour keys by</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>KeyLayout</name>
    <message>
        <source>スペース</source>
        <translation>Space</translation>
    </message>
</context>
<context>
    <name>KeyMap</name>
    <message>
        <source>ミス率</source>
        <translation>Miss rate</translation>
    </message>
    <message>
        <source>平均時間</source>
        <translation>Mean time</translation>
    </message>
</context>
<context>
    <name>KeyboardView</name>
    <message>
        <source>左小指</source>
        <translation>L little</translation>
    </message>
    <message>
        <source>左薬指</source>
        <translation>L ring</translation>
    </message>
    <message>
        <source>左中指</source>
        <translation>L middle</translation>
    </message>
    <message>
        <source>左人差し指</source>
        <translation>L index</translation>
    </message>
    <message>
        <source>右人差し指</source>
        <translation>R index</translation>
    </message>
    <message>
        <source>右中指</source>
        <translation>R middle</translation>
    </message>
    <message>
        <source>右薬指</source>
        <translation>R ring</translation>
    </message>
    <message>
        <source>右小指</source>
        <translation>R little</translation>
    </message>
    <message>
        <source>記録なし</source>
        <translation>No data</translation>
    </message>
</context>
<context>
    <name>LessonChoiceDialog</name>
    <message>
        <source>レッスン選択</source>
        <translation>Choose a lesson</translation>
    </message>
    <message>
        <source>－レッスンの選択－</source>
        <translation>- Choose a lesson -</translation>
    </message>
    <message>
        <source>１．＜あ・い・う・え・お&#x3000;の練習＞</source>
        <translation>1. &lt;あ い う え お&gt;</translation>
    </message>
    <message>
        <source>２．＜両手人差し指の練習＞&#x3000;&#x3000;</source>
        <translation>2. &lt;Index fingers&gt;</translation>
    </message>
    <message>
        <source>３．＜両手中指・薬指の練習＞&#x3000;</source>
        <translation>3. &lt;Middle and ring fingers&gt;</translation>
    </message>
    <message>
        <source>４．＜両手小指の練習＞&#x3000;&#x3000;&#x3000;&#x3000;</source>
        <translation>4. &lt;Little fingers&gt;</translation>
    </message>
</context>
<context>
    <name>Meanings</name>
    <message>
        <source>パッケージ %1 を入れてください</source>
        <translation>install the package %1</translation>
    </message>
</context>
<context>
    <name>ModeChoiceDialog</name>
    <message>
        <source>モード選択</source>
        <translation>Choose a mode</translation>
    </message>
    <message>
        <source>＜モード選択＞</source>
        <translation>&lt;Choose a mode&gt;</translation>
    </message>
    <message>
        <source>－レッスンモード－</source>
        <translation>- Lessons -</translation>
    </message>
    <message>
        <source>－総合練習モード－</source>
        <translation>- Practice -</translation>
    </message>
    <message>
        <source>－ゲームモード－</source>
        <translation>- Game -</translation>
    </message>
</context>
<context>
    <name>NInputDialog</name>
    <message>
        <source>入力設定</source>
        <translation>How to type ん</translation>
    </message>
    <message>
        <source>「ん」&#x3000;の入力方法設定</source>
        <translation>How to type ん</translation>
    </message>
    <message>
        <source>いつでも&#x3000;ｎ&#x3000;二回押し</source>
        <translation>Always nn</translation>
    </message>
    <message>
        <source>母音の前では&#x3000;ｎ&#x3000;二回押し</source>
        <translation>nn before a vowel</translation>
    </message>
    <message>
        <source>子音の前では&#x3000;ｎ&#x3000;一回押し</source>
        <translation>n before a consonant</translation>
    </message>
</context>
<context>
    <name>OwnText</name>
    <message>
        <source>MeCabの辞書（%1）が使えません。漢字の読みを調べるには、パッケージ %2 を入れてください。</source>
        <translation>MeCab&apos;s dictionary (%1) cannot be used. To look up the readings of kanji, install the package %2.</translation>
    </message>
    <message>
        <source>読みがありません。</source>
        <translation>No reading.</translation>
    </message>
    <message>
        <source>読みの「%1」はローマ字表で打てません。</source>
        <translation>The romaji table cannot type “%1” of the reading.</translation>
    </message>
    <message>
        <source>読みが長すぎます（%1音、%2音まで）。</source>
        <translation>The reading is too long (%1 kana, at most %2).</translation>
    </message>
    <message>
        <source>キーが多すぎます（%1打、%2打まで）。</source>
        <translation>Too many keys (%1, at most %2).</translation>
    </message>
    <message>
        <source>打つキーがありません。</source>
        <translation>No keys to type.</translation>
    </message>
    <message>
        <source>「%1」の読みが分かりません。</source>
        <translation>The reading of “%1” is not known.</translation>
    </message>
    <message>
        <source>辞書がないため「%1」の読みが分かりません。</source>
        <translation>Without the dictionary the reading of “%1” is not known.</translation>
    </message>
    <message>
        <source>「%1」は打ちません。</source>
        <translation>“%1” is not typed.</translation>
    </message>
    <message>
        <source>「%1」は表示できません。</source>
        <translation>“%1” cannot be shown.</translation>
    </message>
    <message>
        <source>一行に収まりません。</source>
        <translation>Too long for one line.</translation>
    </message>
    <message>
        <source>文章が大きすぎます（%1 MB）。%2 MB までの文章を読み込めます。</source>
        <translation>The text is too large (%1 MB). Texts of up to %2 MB can be read.</translation>
    </message>
    <message>
        <source>文字だけのファイルではありません（バイナリファイルのようです）。文章のファイルを選んでください。</source>
        <translation>This is not a text file (it looks binary). Choose a text file.</translation>
    </message>
    <message>
        <source>文章が空です。</source>
        <translation>The text is empty.</translation>
    </message>
    <message>
        <source>日本語の文字（かな・漢字）がありません。日本語の文章を入れてください。</source>
        <translation>There is no Japanese (kana or kanji) in it. Enter a Japanese text.</translation>
    </message>
    <message>
        <source>名前を入れてください。</source>
        <translation>Enter a name.</translation>
    </message>
    <message>
        <source>名前が長すぎます。</source>
        <translation>The name is too long.</translation>
    </message>
    <message>
        <source>名前に使えない文字があります。</source>
        <translation>The name has a character that cannot be used.</translation>
    </message>
    <message>
        <source>名前に「/」「\」や制御文字は使えません。</source>
        <translation>A name cannot hold “/”, “\” or control characters.</translation>
    </message>
    <message>
        <source>名前は「.」で始められません。</source>
        <translation>A name cannot begin with “.”.</translation>
    </message>
    <message>
        <source>名前の前後に空白は使えません。</source>
        <translation>A name cannot begin or end with a space.</translation>
    </message>
    <message>
        <source>練習できる項目がありません。</source>
        <translation>There is no item to practise.</translation>
    </message>
    <message>
        <source>項目が多すぎます（%1項目、%2項目まで）。</source>
        <translation>Too many items (%1, at most %2).</translation>
    </message>
    <message>
        <source>%1 に書き込めません。</source>
        <translation>Cannot write %1.</translation>
    </message>
    <message>
        <source>%1 行目の %2 文字目に %3 として読めないバイトがあります（読めないところは全部で %4 か所）。</source>
        <translation>Line %1, character %2 holds a byte that cannot be read as %3 (%4 such places in all).</translation>
    </message>
    <message>
        <source>「%1」をかなにできません。</source>
        <translation>“%1” does not spell any kana.</translation>
    </message>
    <message>
        <source>「%1」という項目セットがもうあります。</source>
        <translation>There is a set named “%1” already.</translation>
    </message>
    <message>
        <source>%1 の名前を変えられません（%2）。</source>
        <translation>%1 cannot be renamed (%2).</translation>
    </message>
    <message>
        <source>%1 を削除できません（%2）。</source>
        <translation>%1 cannot be deleted (%2).</translation>
    </message>
    <message>
        <source>ありません</source>
        <translation>it is not there</translation>
    </message>
</context>
<context>
    <name>OwnTextCommands</name>
    <message>
        <source>（設定 → 自分の文章... で作った文章がここに並びます）</source>
        <translation>(Texts made with Options → Your own text... are listed here)</translation>
    </message>
    <message>
        <source>自分の文章「%1」には練習できる項目がありません（%2）。</source>
        <translation>Your text “%1” has no item to practise (%2).</translation>
    </message>
    <message>
        <source>自分の文章「%1」を読めません（%2）。</source>
        <translation>Cannot read your text “%1” (%2).</translation>
    </message>
    <message>
        <source>自分の文章「%1」の %2 行は項目として読めないため使いません。</source>
        <translation>Your text “%1”: %2 line(s) do not read as items and are left out.</translation>
    </message>
    <message>
        <source>自分の文章「%1」の項目は %2 個までしか使えないため、その先の %3 項目は使いません。</source>
        <translation>Your text “%1”: only its first %2 items can be used; the %3 after them are left out.</translation>
    </message>
    <message>
        <source>%1 項目で練習します。</source>
        <translation>Practising with %1 item(s).</translation>
    </message>
    <message>
        <source>文章の順に出題（前回の続きから）</source>
        <translation>In the text&apos;s order (on from where the last run stopped)</translation>
    </message>
</context>
<context>
    <name>OwnTextWindow</name>
    <message>
        <source>自分の文章</source>
        <translation>Your own text</translation>
    </message>
    <message>
        <source>ファイルを開く...</source>
        <translation>Open file...</translation>
    </message>
    <message>
        <source>読みを調べる</source>
        <translation>Find readings</translation>
    </message>
    <message>
        <source>文章</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>読み（ひらがな）</source>
        <translation>Reading (hiragana)</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>保存した項目セット</source>
        <translation>Saved sets</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>名前を変える...</source>
        <translation>Rename...</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>練習したい文章を貼り付けるか、ファイルを開いてください（UTF-8・Shift-JIS・EUC-JP・JIS・UTF-16、青空文庫のファイルも読めます）。</source>
        <translation>Paste the text you want to practise, or open a file (UTF-8, Shift-JIS, EUC-JP, JIS or UTF-16; Aozora Bunko files too).</translation>
    </message>
    <message>
        <source>項目を分ける...</source>
        <translation>Split item...</translation>
    </message>
</context>
<context>
    <name>PastResultsChart</name>
    <message>
        <source>&lt;得点&gt;</source>
        <translation>&lt;Points&gt;</translation>
    </message>
    <message>
        <source>(point)</source>
        <translation>(points)</translation>
    </message>
    <message>
        <source>&lt;タイプスピード&gt;</source>
        <translation>&lt;Typing speed&gt;</translation>
    </message>
    <message>
        <source>(ｷｰ/min)</source>
        <translation>(keys/min)</translation>
    </message>
    <message>
        <source>&lt;正解率&gt;</source>
        <translation>&lt;Accuracy&gt;</translation>
    </message>
    <message>
        <source>(％)</source>
        <translation>(%)</translation>
    </message>
</context>
<context>
    <name>PastResultsWindow</name>
    <message>
        <source>過去成績</source>
        <translation>Past results</translation>
    </message>
    <message>
        <source>点数</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>タイプスピード</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>正解率</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>今回</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>1回前</source>
        <translation>1 ago</translation>
    </message>
    <message>
        <source>９回前</source>
        <translation>9 ago</translation>
    </message>
</context>
<context>
    <name>PlayDirectory</name>
    <message>
        <source>遊ぶためのフォルダ %1 が使えません（%2）。</source>
        <translation>The play directory %1 cannot be used (%2).</translation>
    </message>
</context>
<context>
    <name>PracticeDaysPanel</name>
    <message>
        <source>%1 %2：%3 キー/分（%4）</source>
        <translation>%1 %2: %3 keys/min (%4)</translation>
    </message>
    <message>
        <source>まだ記録がありません</source>
        <translation>No runs yet</translation>
    </message>
    <message>
        <source> 分</source>
        <translation> min</translation>
    </message>
    <message>
        <source>1日の目標</source>
        <translation>Daily goal</translation>
    </message>
    <message>
        <source>自己ベスト（速さ）</source>
        <translation>Personal bests (speed)</translation>
    </message>
    <message>
        <source>連続 %1 日&#x3000;今日 %2</source>
        <translation>Streak: %1 days   Today: %2</translation>
    </message>
</context>
<context>
    <name>PracticeItems</name>
    <message>
        <source>苦手キーを見つけるには、直近30日の記録がまだ足りません（%1打鍵以上の記録が要ります）。
それまでは、ふつうの総合練習と同じように出題します。</source>
        <translation>There is not enough from the last 30 days yet to find your weak keys (%1 keys are needed).
Until then, items are chosen as in ordinary practice.</translation>
    </message>
</context>
<context>
    <name>PracticeRun</name>
    <message>
        <source>Ｇｒｅａｔ!!</source>
        <translation>Great!!</translation>
    </message>
    <message>
        <source>犯人を逮捕した!!</source>
        <translation>Arrested!!</translation>
    </message>
    <message>
        <source>レッスン終了!!</source>
        <translation>Lesson over!!</translation>
    </message>
    <message>
        <source>犯人に逃げられた!!</source>
        <translation>Escaped!!</translation>
    </message>
    <message>
        <source>%1 / %2 項目</source>
        <translation>Item %1 of %2</translation>
    </message>
    <message>
        <source>MISS!  %1  Caps Lock がオンです</source>
        <translation>MISS!  %1  Caps Lock is on</translation>
    </message>
    <message>
        <source>苦手キー：%1</source>
        <translation>Weak keys: %1</translation>
    </message>
    <message>
        <source>ゴーストはまだいません</source>
        <translation>No ghost yet</translation>
    </message>
</context>
<context>
    <name>PracticeSettings</name>
    <message>
        <source>Vroomtap（自分の文章「%1」&#x3000;レベル設定は使いません）</source>
        <translation>Vroomtap (your text “%1”, levels not used)</translation>
    </message>
    <message>
        <source>強盗</source>
        <translation>Robber</translation>
    </message>
    <message>
        <source>走り屋</source>
        <translation>Street racer</translation>
    </message>
    <message>
        <source>元レーサー</source>
        <translation>Ex-racer</translation>
    </message>
    <message>
        <source>Vroomtap（レッスン）</source>
        <translation>Vroomtap (lessons)</translation>
    </message>
    <message>
        <source>Vroomtap（総合練習）</source>
        <translation>Vroomtap (practice)</translation>
    </message>
    <message>
        <source>不明</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Vroomtap（苦手キー練習）</source>
        <translation>Vroomtap (weak keys)</translation>
    </message>
</context>
<context>
    <name>PracticeView</name>
    <message>
        <source>STARTボタンを押して下さい</source>
        <translation>Press START</translation>
    </message>
    <message>
        <source>STARTボタンを押して下さい&#x3000;</source>
        <translation>Press START </translation>
    </message>
    <message>
        <source>直接入力に切り替えて下さい</source>
        <translation>Turn off your input method</translation>
    </message>
    <message>
        <source>一時停止中&#x3000;Ctrl+Pで再開</source>
        <translation>Paused: Ctrl+P to go on</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>STARTボタンを押して下さい&#x3000;</source>
        <translation>Press START </translation>
    </message>
    <message>
        <source>不明</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>メニュー(&amp;M)</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>PLAYモード(&amp;P)</source>
        <translation>&amp;Play mode</translation>
    </message>
    <message>
        <source>自分の文章(&amp;T)</source>
        <translation>Your own &amp;text</translation>
    </message>
    <message>
        <source>設定(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>レベル設定(&amp;L)</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>敵との距離設定(&amp;D)</source>
        <translation>&amp;Distance to the suspect</translation>
    </message>
    <message>
        <source>制限時間設定(&amp;T)</source>
        <translation>&amp;Time limit</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>キーボード配列(&amp;L)</source>
        <translation>Keyboard &amp;layout</translation>
    </message>
    <message>
        <source>成績(&amp;R)</source>
        <translation>&amp;Records</translation>
    </message>
    <message>
        <source>成績のクリア</source>
        <translation>Clear records</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>練習スタート(&amp;S)</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>練習の中断(&amp;E)</source>
        <translation>&amp;End the run</translation>
    </message>
    <message>
        <source>Vroomtapの終了(&amp;X)</source>
        <translation>E&amp;xit Vroomtap</translation>
    </message>
    <message>
        <source>レッスン(&amp;L)</source>
        <translation>&amp;Lessons</translation>
    </message>
    <message>
        <source>総合練習(&amp;S)</source>
        <translation>&amp;Practice</translation>
    </message>
    <message>
        <source>自分の文章(&amp;J)...</source>
        <translation>&amp;Your own text...</translation>
    </message>
    <message>
        <source>苦手キー練習(&amp;W)</source>
        <translation>&amp;Weak keys</translation>
    </message>
    <message>
        <source>キーボードガイド(&amp;K)</source>
        <translation>&amp;Keyboard guide</translation>
    </message>
    <message>
        <source>JIS配列(&amp;J)</source>
        <translation>&amp;JIS</translation>
    </message>
    <message>
        <source>US配列(&amp;U)</source>
        <translation>&amp;US</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>ローマ字設定(&amp;R)...</source>
        <translation>&amp;Romaji table...</translation>
    </message>
    <message>
        <source>「ん」&#x3000;の入力方法設定(&amp;N)...</source>
        <translation>How to type ん(&amp;N)...</translation>
    </message>
    <message>
        <source>別のつづりも受け付ける(&amp;A)</source>
        <translation>&amp;Accept other spellings</translation>
    </message>
    <message>
        <source>サウンド(&amp;U)...</source>
        <translation>So&amp;und...</translation>
    </message>
    <message>
        <source>単語(&amp;W)</source>
        <translation>&amp;Words</translation>
    </message>
    <message>
        <source>短文章(&amp;M)</source>
        <translation>&amp;Short sentences</translation>
    </message>
    <message>
        <source>文章(&amp;R)</source>
        <translation>Sente&amp;nces</translation>
    </message>
    <message>
        <source>通常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>短く(&amp;S)</source>
        <translation>&amp;Short</translation>
    </message>
    <message>
        <source>通常(&amp;M)</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>長く(&amp;L)</source>
        <translation>&amp;Long</translation>
    </message>
    <message>
        <source>過去成績(&amp;A)...</source>
        <translation>P&amp;ast results...</translation>
    </message>
    <message>
        <source>ランキング(&amp;K)...</source>
        <translation>Ran&amp;king...</translation>
    </message>
    <message>
        <source>過去成績のクリア</source>
        <translation>Clear past results</translation>
    </message>
    <message>
        <source>ランキングのクリア</source>
        <translation>Clear the ranking</translation>
    </message>
    <message>
        <source>上達の記録(&amp;P)...</source>
        <translation>&amp;Progress...</translation>
    </message>
    <message>
        <source>キー別成績(&amp;Y)...</source>
        <translation>Ke&amp;y figures...</translation>
    </message>
    <message>
        <source>記録の書き出し(&amp;E)...</source>
        <translation>&amp;Export records...</translation>
    </message>
    <message>
        <source>目次(&amp;C)</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>読みがなを表示(&amp;R)</source>
        <translation>Show &amp;reading</translation>
    </message>
    <message>
        <source>一時停止(&amp;P)</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>意味を表示(&amp;M)</source>
        <translation>Show &amp;meanings</translation>
    </message>
    <message>
        <source>かな表(&amp;K)</source>
        <translation>&amp;Kana chart</translation>
    </message>
    <message>
        <source>相手(&amp;E)</source>
        <translation>Opp&amp;onent</translation>
    </message>
    <message>
        <source>レベルの車(&amp;L)</source>
        <translation>Car of the &amp;level</translation>
    </message>
    <message>
        <source>自分のペースの車(&amp;P)</source>
        <translation>Car at your own &amp;pace</translation>
    </message>
    <message>
        <source>×０．５</source>
        <translation>×0.5</translation>
    </message>
    <message>
        <source>×２</source>
        <translation>×2</translation>
    </message>
    <message>
        <source>×３</source>
        <translation>×3</translation>
    </message>
    <message>
        <source>ユーザー(&amp;P)...</source>
        <translation>Us&amp;ers...</translation>
    </message>
    <message>
        <source>UK配列(&amp;K)</source>
        <translation>U&amp;K</translation>
    </message>
    <message>
        <source>ドイツ語配列(&amp;G)</source>
        <translation>&amp;German (QWERTZ)</translation>
    </message>
    <message>
        <source>フランス語配列(&amp;F)</source>
        <translation>&amp;French (AZERTY)</translation>
    </message>
    <message>
        <source>Dvorak配列(&amp;D)</source>
        <translation>&amp;Dvorak</translation>
    </message>
    <message>
        <source>ローマ字を隠す(&amp;H)</source>
        <translation>&amp;Hide the romaji</translation>
    </message>
    <message>
        <source>自己ベストのゴースト(&amp;G)</source>
        <translation>&amp;Ghost of your best run</translation>
    </message>
</context>
<context>
    <name>ProfileDialog</name>
    <message>
        <source>ユーザー</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>だれが練習しますか？</source>
        <translation>Who is practising?</translation>
    </message>
    <message>
        <source>新しいユーザー(&amp;N)...</source>
        <translation>&amp;New user...</translation>
    </message>
    <message>
        <source>名前を変える(&amp;R)...</source>
        <translation>&amp;Rename...</translation>
    </message>
    <message>
        <source>削除(&amp;D)...</source>
        <translation>&amp;Delete...</translation>
    </message>
    <message>
        <source>使っているユーザーを削除するには、先にほかのユーザーに切り替えてください。</source>
        <translation>To delete the user in use, switch to another user first.</translation>
    </message>
    <message>
        <source>開始(&amp;S)</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>終了(&amp;Q)</source>
        <translation>&amp;Quit</translation>
    </message>
</context>
<context>
    <name>Profiles</name>
    <message>
        <source>名前を入れてください。</source>
        <translation>Enter a name.</translation>
    </message>
    <message>
        <source>名前が長すぎます。</source>
        <translation>The name is too long.</translation>
    </message>
    <message>
        <source>名前に「/」「\」や制御文字は使えません。</source>
        <translation>A name cannot hold “/”, “\” or control characters.</translation>
    </message>
    <message>
        <source>名前に使えない文字があります。</source>
        <translation>The name has a character that cannot be used.</translation>
    </message>
    <message>
        <source>名前は「.」で始められません。</source>
        <translation>A name cannot begin with “.”.</translation>
    </message>
    <message>
        <source>名前の前後に空白は使えません。</source>
        <translation>A name cannot begin or end with a space.</translation>
    </message>
    <message>
        <source>ユーザー1</source>
        <translation>User 1</translation>
    </message>
    <message>
        <source>「%1」という名前のユーザーはもうあります。</source>
        <translation>There is already a user named “%1”.</translation>
    </message>
    <message>
        <source>ユーザー「%1」のフォルダを作れません（%2）。</source>
        <translation>The folder of user “%1” cannot be made (%2).</translation>
    </message>
    <message>
        <source>ユーザー「%1」が見つかりません。</source>
        <translation>User “%1” is not there.</translation>
    </message>
    <message>
        <source>ユーザー「%1」の名前を変えられません（%2）。</source>
        <translation>User “%1” cannot be renamed (%2).</translation>
    </message>
    <message>
        <source>最初のユーザー「%1」は削除できません。</source>
        <translation>The first user, “%1”, cannot be deleted.</translation>
    </message>
    <message>
        <source>ユーザー「%1」を削除できません（%2）。</source>
        <translation>User “%1” cannot be deleted (%2).</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>点数</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>タイプスピード（打/分）</source>
        <translation>Typing speed (keys/min)</translation>
    </message>
    <message>
        <source>正解率（%）</source>
        <translation>Accuracy (%)</translation>
    </message>
    <message>
        <source>直近30日</source>
        <translation>Last 30 days</translation>
    </message>
    <message>
        <source>6か月</source>
        <translation>6 months</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>All</translation>
    </message>
    <message>
        <source>レッスン</source>
        <translation>Lessons</translation>
    </message>
    <message>
        <source>総合練習</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>自分の文章</source>
        <translation>Own text</translation>
    </message>
    <message>
        <source>苦手キー練習</source>
        <translation>Weak keys</translation>
    </message>
    <message>
        <source>タイプスピード</source>
        <translation>Typing speed</translation>
    </message>
    <message>
        <source>正解率</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>%1回&#x3000;練習時間 %2</source>
        <translation>Runs: %1   Practice: %2</translation>
    </message>
    <message>
        <source>%1分</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1時間%2分</source>
        <translation>%1 h %2 min</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>上達の記録</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>期間</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>RankingDialog</name>
    <message>
        <source>ランキング</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>＜ポイント＞</source>
        <translation>&lt;Points&gt;</translation>
    </message>
    <message>
        <source>＜タイプ速度＞</source>
        <translation>&lt;Speed&gt;</translation>
    </message>
    <message>
        <source>＜正解率＞</source>
        <translation>&lt;Accuracy&gt;</translation>
    </message>
    <message>
        <source> (ｷｰ/min) </source>
        <translation> (keys/min) </translation>
    </message>
    <message>
        <source> 1位：</source>
        <translation> 1st:</translation>
    </message>
    <message>
        <source> 2位：</source>
        <translation> 2nd:</translation>
    </message>
    <message>
        <source> 3位：</source>
        <translation> 3rd:</translation>
    </message>
</context>
<context>
    <name>RecordTable</name>
    <message>
        <source>rank.dat の一部が読めませんでした（数でないものがあるか、数が足りません）。</source>
        <translation>Part of rank.dat could not be read (something is not a number, or numbers are missing).</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>&#x3000;ﾎﾟｲﾝﾄ:1位</source>
        <translation>  Points: 1st</translation>
    </message>
    <message>
        <source>&#x3000;ﾎﾟｲﾝﾄ:2位</source>
        <translation>  Points: 2nd</translation>
    </message>
    <message>
        <source>&#x3000;ﾎﾟｲﾝﾄ:3位</source>
        <translation>  Points: 3rd</translation>
    </message>
    <message>
        <source>&#x3000;ﾀｲﾋﾟﾝｸﾞ速度:1位</source>
        <translation>  Speed: 1st</translation>
    </message>
    <message>
        <source>&#x3000;ﾀｲﾋﾟﾝｸﾞ速度:2位</source>
        <translation>  Speed: 2nd</translation>
    </message>
    <message>
        <source>&#x3000;ﾀｲﾋﾟﾝｸﾞ速度:3位</source>
        <translation>  Speed: 3rd</translation>
    </message>
    <message>
        <source>&#x3000;正解率:1位</source>
        <translation>  Accuracy: 1st</translation>
    </message>
    <message>
        <source>&#x3000;正解率:2位</source>
        <translation>  Accuracy: 2nd</translation>
    </message>
    <message>
        <source>&#x3000;正解率:3位</source>
        <translation>  Accuracy: 3rd</translation>
    </message>
</context>
<context>
    <name>RecordsCommands</name>
    <message>
        <source>過去成績をクリアします</source>
        <translation>Clearing past results</translation>
    </message>
    <message>
        <source>ランキングをクリアします</source>
        <translation>Clearing the ranking</translation>
    </message>
</context>
<context>
    <name>ResultNotice</name>
    <message>
        <source>にランキング!!</source>
        <translation>in the ranking!!</translation>
    </message>
</context>
<context>
    <name>RomajiTable</name>
    <message>
        <source>%1 に %2 個あるはずの項目が %3 個あります。</source>
        <translation>%1 should have %2 entries but has %3.</translation>
    </message>
    <message>
        <source>%1 に %2 個あるはずの項目が %3 個あり、%4 行目の「%5」が余分です。</source>
        <translation>%1 should have %2 entries but has %3: “%5” on line %4 is one too many.</translation>
    </message>
    <message>
        <source>%1 に %2 個あるはずの項目が %3 個あり、%4 行目の「%5」は長すぎて使えません。</source>
        <translation>%1 should have %2 entries but has %3: “%5” on line %4 is too long to use.</translation>
    </message>
    <message>
        <source>%1 の %2 行目の「%3」（%4）には、キーで打てない文字があります。この項目は打てません。</source>
        <translation>“%3” (%4) on line %2 of %1 holds a character no key types: that item cannot be typed.</translation>
    </message>
</context>
<context>
    <name>RomajiTableEditor</name>
    <message>
        <source>ローマ字変換</source>
        <translation>Romaji table</translation>
    </message>
    <message>
        <source>前ページ</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>次ページ</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>変更終了</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>使えない文字があります</source>
        <translation>has a character that cannot be used</translation>
    </message>
    <message>
        <source>空欄です</source>
        <translation>is empty</translation>
    </message>
    <message>
        <source>空白があります</source>
        <translation>has a space</translation>
    </message>
    <message>
        <source>19バイトを超えています</source>
        <translation>is over 19 bytes</translation>
    </message>
</context>
<context>
    <name>RomajiTables</name>
    <message>
        <source>タブのあとにかながありません</source>
        <translation>there is no kana after a tab</translation>
    </message>
    <message>
        <source>タブの前にキーがありません</source>
        <translation>there are no keys before the tab</translation>
    </message>
    <message>
        <source>タブで分けた欄が多すぎます</source>
        <translation>it has more fields than a rule has</translation>
    </message>
    <message>
        <source>UTF-8 の文字でないものがあります</source>
        <translation>it holds bytes that are not UTF-8 text</translation>
    </message>
    <message>
        <source>規則がひとつもありません</source>
        <translation>it holds no rule</translation>
    </message>
    <message>
        <source>名前に空白は使えません。</source>
        <translation>A name cannot hold spaces.</translation>
    </message>
    <message>
        <source>その名前はほかの入力方式のものです。</source>
        <translation>That name belongs to another input method.</translation>
    </message>
    <message>
        <source>%1 が読めません（%2）。</source>
        <translation>%1 cannot be read (%2).</translation>
    </message>
    <message>
        <source>%1 はローマ字表として読めません（%2）。</source>
        <translation>%1 does not read as a romaji table (%2).</translation>
    </message>
    <message>
        <source>%1 の %2 行目がローマ字表として読めません（%3）。</source>
        <translation>Line %2 of %1 does not read as a romaji table (%3).</translation>
    </message>
    <message>
        <source>「%1」という名前では取り込めません（%2）</source>
        <translation>A table cannot be imported by the name “%1” (%2)</translation>
    </message>
    <message>
        <source>ローマ字表を %1 に保存できませんでした（%2）。</source>
        <translation>The romaji table could not be saved in %1 (%2).</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>このローマ字表では %1 が打てません。それらは標準のつづりで打ちます。</source>
        <translation>This romaji table cannot type %1. Those are typed with the standard spellings.</translation>
    </message>
    <message>
        <source>ローマ字表「%1」はありません。</source>
        <translation>There is no romaji table “%1”.</translation>
    </message>
</context>
<context>
    <name>RunFeedback</name>
    <message>
        <source>この練習の初めての記録です：%1 キー/分</source>
        <translation>Your first run of this kind: %1 keys/min</translation>
    </message>
    <message>
        <source>自己ベスト更新！ %1 キー/分（これまでのベスト %2）</source>
        <translation>A new personal best! %1 keys/min (your best was %2)</translation>
    </message>
    <message>
        <source>今回 %1 キー/分、ベストは %2 キー/分（%3）</source>
        <translation>This run: %1 keys/min; your best: %2 keys/min (%3)</translation>
    </message>
    <message>
        <source>ミスの多いキーはありません</source>
        <translation>No key was missed often</translation>
    </message>
    <message>
        <source>%1（%2回）</source>
        <translation>%1 (%2 times)</translation>
    </message>
    <message>
        <source>ミスの多かったキー：%1</source>
        <translation>Keys missed most: %1</translation>
    </message>
    <message>
        <source>今日の目標 %1 分を達成しました！</source>
        <translation>You have met today&apos;s goal of %1 minutes!</translation>
    </message>
</context>
<context>
    <name>SaveStatus</name>
    <message>
        <source>書き込みが許されていません</source>
        <translation>writing is not allowed</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>ファイルの代わりにフォルダーなどがあります</source>
        <translation>a folder or the like is where the file should be</translation>
    </message>
    <message>
        <source>書き込みに失敗しました（エラー番号 %1）</source>
        <translation>writing failed (error %1)</translation>
    </message>
    <message>
        <source>%1 を保存できませんでした（%2）。
保存できなかった内容はこのまま覚えておき、次に保存するときにもう一度書き込みます。</source>
        <translation>Could not save %1 (%2).
What was not saved is kept and written at the next save.</translation>
    </message>
    <message>
        <source>シンボリックリンクが循環しています</source>
        <translation>its symbolic links go round in a loop</translation>
    </message>
    <message>
        <source>読むことが許されていません</source>
        <translation>reading it is not allowed</translation>
    </message>
    <message>
        <source>読み込みに失敗しました（エラー番号 %1）</source>
        <translation>reading failed (error number %1)</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>表がずれているかもしれません。設定 → ローマ字設定で確かめてください。</source>
        <translation>The table may be out of place. Check it in Options → Romaji table.</translation>
    </message>
    <message>
        <source>元のファイルは %1 として残しました。</source>
        <translation>The original file was kept as %1.</translation>
    </message>
    <message>
        <source>%1 を保存できません（%2）。</source>
        <translation>Cannot save %1 (%2).</translation>
    </message>
    <message>
        <source>原因を取り除いてからもう一度試すか、保存せずに終了するかを選んでください。
保存せずに終了すると、保存できなかった内容は失われます。</source>
        <translation>Remove the cause and try again, or quit without saving.
Quitting without saving loses what could not be saved.</translation>
    </message>
    <message>
        <source>もう一度試す(&amp;R)</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>保存せずに終了(&amp;Q)</source>
        <translation>&amp;Quit without saving</translation>
    </message>
    <message>
        <source>設定 → ローマ字設定で直してください。</source>
        <translation>Mend it in Options → Romaji table.</translation>
    </message>
    <message>
        <source>%1 を読めません（%2）。記録は空の表から始めます。</source>
        <translation>%1 cannot be read (%2). The records start from an empty table.</translation>
    </message>
</context>
<context>
    <name>SoundDialog</name>
    <message>
        <source>サウンド</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>音を鳴らす(&amp;S)</source>
        <translation>&amp;Sound on</translation>
    </message>
    <message>
        <source>キーを打つたびにクリック音(&amp;K)</source>
        <translation>Click on every &amp;key</translation>
    </message>
    <message>
        <source>音量(&amp;V)</source>
        <translation>&amp;Volume</translation>
    </message>
</context>
<context>
    <name>WordFiles</name>
    <message>
        <source>単語ファイル %1 が見つかりません。</source>
        <translation>The word file %1 was not found.</translation>
    </message>
    <message>
        <source>単語ファイル %1 に読める単語がありません。</source>
        <translation>The word file %1 has no word that reads.</translation>
    </message>
    <message>
        <source>プログラムに組み込みの単語で続けます。</source>
        <translation>Going on with the program&apos;s own words.</translation>
    </message>
    <message>
        <source>いまの単語のままで続けます。</source>
        <translation>Going on with the words as they are.</translation>
    </message>
</context>
<context>
    <name>vroomtap::GameWindow</name>
    <message>
        <source>大破まで あと%1回</source>
        <translation>Crashes left: %1</translation>
    </message>
</context>
<context>
    <name>vroomtap::InputMethodMenu</name>
    <message>
        <source>ローマ字入力(&amp;R)</source>
        <translation>&amp;Romaji input</translation>
    </message>
    <message>
        <source>かな入力(&amp;K)</source>
        <translation>&amp;Kana input</translation>
    </message>
    <message>
        <source>入力方式(&amp;I)</source>
        <translation>&amp;Input method</translation>
    </message>
    <message>
        <source>ローマ字表: %1</source>
        <translation>Romaji table: %1</translation>
    </message>
    <message>
        <source>ローマ字表を取り込む</source>
        <translation>Import a romaji table</translation>
    </message>
    <message>
        <source>ローマ字表 (*.tsv *.txt);;すべてのファイル (*)</source>
        <translation>Romaji tables (*.tsv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>ローマ字表を取り込む(&amp;T)...</source>
        <translation>Import a romaji &amp;table...</translation>
    </message>
    <message>
        <source>ローマ字表「%1」を取り込みました。</source>
        <translation>The romaji table “%1” is imported.</translation>
    </message>
</context>
<context>
    <name>vroomtap::LanguageMenu</name>
    <message>
        <source>言語(&amp;G)</source>
        <translation>Lan&amp;guage</translation>
    </message>
    <message>
        <source>システムに合わせる(&amp;S)</source>
        <translation>&amp;System default</translation>
    </message>
</context>
<context>
    <name>vroomtap::OwnTextWindow</name>
    <message>
        <source>文章のファイルを開く</source>
        <translation>Open a text file</translation>
    </message>
    <message>
        <source>文章 (*.txt *.text);;すべてのファイル (*)</source>
        <translation>Texts (*.txt *.text);;All files (*)</translation>
    </message>
    <message>
        <source>かなだけの文章は今のままでも練習できます。</source>
        <translation>Texts in kana only can be practised as it is.</translation>
    </message>
    <message>
        <source>%1 を開けません。</source>
        <translation>Cannot open %1.</translation>
    </message>
    <message>
        <source>保存しません: %1</source>
        <translation>Not saved: %1</translation>
    </message>
    <message>
        <source>%1 項目&#x3000;要確認 %2 項目（うち保存しないもの %3 項目）。読みは表の中で直せます。</source>
        <translation>Items: %1   To check: %2 (not saved: %3). Readings can be corrected in the table.</translation>
    </message>
    <message>
        <source>「%1」を保存しました（%2 項目、%3）。PLAYモード → 自分の文章 から練習できます。</source>
        <translation>Saved “%1” (items: %2, %3). Practise it from Play mode → Your own text.</translation>
    </message>
    <message>
        <source>項目と読みのファイルとして開きました。</source>
        <translation>Opened as a file of items and their readings.</translation>
    </message>
    <message>
        <source>保存する名前を入れてください。</source>
        <translation>Enter a name to save under.</translation>
    </message>
    <message>
        <source>「%1」の新しい名前</source>
        <translation>New name for “%1”</translation>
    </message>
    <message>
        <source>保存していない項目があります。保存しますか？</source>
        <translation>Some items are not saved. Save them?</translation>
    </message>
    <message>
        <source>「%1」を「%2」にしました。</source>
        <translation>Renamed “%1” to “%2”.</translation>
    </message>
    <message>
        <source>項目セット「%1」を削除しますか？</source>
        <translation>Delete the set “%1”?</translation>
    </message>
    <message>
        <source>「%1」を削除しました。</source>
        <translation>Deleted “%1”.</translation>
    </message>
    <message>
        <source>分けたいところから後を消してください。残した文章が一つ目の項目になります。</source>
        <translation>Delete the text from where you want to split it: what is left becomes the first item.</translation>
    </message>
    <message>
        <source>分ける項目を表で選んでください。</source>
        <translation>Choose the item to split in the table.</translation>
    </message>
    <message>
        <source>項目の文章の初めの部分を残してください。</source>
        <translation>Leave the beginning of the item&apos;s text.</translation>
    </message>
</context>
<context>
    <name>vroomtap::ProfileDialog</name>
    <message>
        <source>練習する人ごとに、記録、履歴、設定、ローマ字の表、自分の文章が別に残ります。</source>
        <translation>Each person who practises keeps their own records, history, settings, romaji table and own texts.</translation>
    </message>
    <message>
        <source>切り替える(&amp;S)</source>
        <translation>&amp;Switch</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>%1（使用中）</source>
        <translation>%1 (in use)</translation>
    </message>
    <message>
        <source>新しいユーザーの名前:</source>
        <translation>Name of the new user:</translation>
    </message>
    <message>
        <source>「%1」の新しい名前:</source>
        <translation>New name for “%1”:</translation>
    </message>
    <message>
        <source>ユーザー「%1」を削除しますか？
その記録、履歴、設定、ローマ字の表と自分の文章はすべて消え、元に戻せません。</source>
        <translation>Delete user “%1”?
Their records, history, settings, romaji table and own texts will all be gone, and cannot be brought back.</translation>
    </message>
</context>
<context>
    <name>vroomtap::ProgressWindow</name>
    <message>
        <source>各回</source>
        <translation>Each run</translation>
    </message>
    <message>
        <source>%1回の移動平均</source>
        <translation>Average of %1 runs</translation>
    </message>
    <message>
        <source>練習時間</source>
        <translation>Practice time</translation>
    </message>
    <message>
        <source>練習時間（分/週）</source>
        <translation>Min/week</translation>
    </message>
    <message>
        <source>ja_JP</source>
        <comment>the locale of the charts&apos; dates</comment>
        <translation>en_US</translation>
    </message>
    <message>
        <source>yyyy/M</source>
        <comment>date format: a month</comment>
        <translation>MMM yyyy</translation>
    </message>
    <message>
        <source>M/d</source>
        <comment>date format: a day</comment>
        <translation>MMM d</translation>
    </message>
</context>
<context>
    <name>vroomtap::RomajiTableEditor</name>
    <message>
        <source>%1 を保存できません（%2）。原因を取り除いてから閉じてください。このまま閉じても、変更は保存できるまで覚えておきます。</source>
        <translation>Cannot save %1 (%2). Remove the cause, then close. If you close now, your changes are kept until they can be saved.</translation>
    </message>
    <message>
        <source>赤い欄は保存できません（空・空白・19バイト超・使えない文字）。直してから閉じてください。</source>
        <translation>The red boxes cannot be saved (empty, a space, over 19 bytes, a bad character). Correct them, then close.</translation>
    </message>
    <message>
        <source>キーで打てない文字があります。この項目は打てません</source>
        <translation>A character no key types: this item cannot be typed</translation>
    </message>
</context>
</TS>

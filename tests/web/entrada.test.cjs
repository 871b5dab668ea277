// The page takes input as the terminal does: capital letters the code page
// lacks as their plain letter, a paste typed into the focused field, a
// button let go when the page loses the pointer; and it tells a screen
// reader the field or item with the focus, without frames or shades, and
// nothing once the program ended.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const c = require('./comun.cjs');

// What arboles's client list shows, as text.
const texto = (p) => p.evaluate(() => document.getElementById('texto').textContent);

test('input as on the terminal', async (t) => {
  const {srv, url} = await c.sirve();
  const b = await c.navegador();
  try {
    await t.test('capital letters the code page lacks are their plain letter', async () => {
      const p = await c.abre(b, url, 'arboles');
      for (const s of ['tecla Alt+KeyC', 'tecla KeyC', 'texto Álvarez Óscar', 'tecla Tab',
                       'texto Úbeda 5 Ñ', 'tecla Enter', 'tecla Alt+KeyC', 'tecla KeyL']) {
        await c.paso(p, s);
      }
      assert.match(await texto(p), /Alvarez Oscar +\| 1 +\| Ubeda 5 Ñ/);
      await p.close();
    });

    await t.test('a paste is typed into the focused field', async () => {
      const p = await c.abre(b, url, 'arboles');
      for (const s of ['tecla Alt+KeyC', 'tecla KeyC']) await c.paso(p, s);
      // A line break is Enter, a tab is Tab, as a terminal sends them.
      assert.ok(await c.pega(p, 'Peña Ibáñez\tCalle Mayor 3\r\n'), 'the browser did not paste');
      await c.enCalma(p);
      for (const s of ['tecla Alt+KeyC', 'tecla KeyL']) await c.paso(p, s);
      assert.match(await texto(p), /Peña Ibáñez +\| 1 +\| Calle Mayor 3/);
      assert.deepStrictEqual(p.errores, []);
      await p.close();
    });

    await t.test('a drag cut by a switch to another tab lets the button go', async () => {
      const esperado = c.headless('colas', 'arrastre-cortado');
      const pasos = c.sesiones('colas')['arrastre-cortado'];
      const p = await c.abre(b, url, 'colas');
      for (const s of pasos.slice(0, 2)) await c.paso(p, s);
      const otra = await b.newPage();
      await otra.bringToFront();
      await p.bringToFront();
      await otra.close();
      await c.enCalma(p);
      let d = c.diferencia(esperado.pasos[3], (await c.estado(p)).celdas);
      assert.strictEqual(d, '', `the window was let go: ${d}`);
      await c.paso(p, pasos[3]);
      d = c.diferencia(esperado.pasos[4], (await c.estado(p)).celdas);
      assert.strictEqual(d, '', `Alt+1 was taken: ${d}`);
      await p.close();
    });

    await t.test('the focus is told without frames, and nothing at the end', async () => {
      const p = await c.abre(b, url, 'arboles');
      await p.evaluate(() => {
        window.dichos = [];
        new MutationObserver(() => window.dichos.push(document.getElementById('anuncio').textContent))
            .observe(document.getElementById('anuncio'), {childList: true, characterData: true, subtree: true});
      });
      const dicho = async () => (await c.estado(p)).anuncio;
      await c.paso(p, 'tecla Alt+KeyC');
      assert.strictEqual(await dicho(), 'Crear');
      await c.paso(p, 'tecla KeyC');
      assert.strictEqual(await dicho(), 'Nombre del cliente:');
      await c.paso(p, 'texto Ana');
      await c.paso(p, 'tecla Tab');
      assert.strictEqual(await dicho(), 'Direccion del cliente:');
      await c.paso(p, 'tecla Escape');
      assert.strictEqual(await dicho(), '≡ Clientes Facturas Ventana Ayuda');
      await c.paso(p, 'tecla Alt+KeyX');
      const r = await p.evaluate(() => ({
        dichos: window.dichos,
        filas: document.getElementById('texto').textContent,
        anuncio: document.getElementById('anuncio').textContent,
      }));
      assert.strictEqual(r.anuncio, '', 'the last announcement was taken away');
      assert.strictEqual(r.filas, '', 'the screen\'s rows were taken away');
      assert.strictEqual(r.dichos.filter((x) => x === 'Nombre del cliente:').length, 1,
                         'typing into a field tells it once: ' + JSON.stringify(r.dichos));
      for (const x of r.dichos) assert.doesNotMatch(x, /[\u2500-\u259F]/, 'no frame nor shade');
      await p.close();
    });

    await t.test('each step of an operation is told as it shows', async () => {
      const casos = [
        ['campos', ['tecla F9', 'tecla F3', 'texto int', 'tecla Enter', 'texto x', 'tecla Enter',
                    'texto -5', 'tecla Enter'],
         ['«x» es un int: 2 bytes, 2 bloques de la memoria',
          'Bloque 1, cima de la pila (el menor libre): byte 0 de «x»']],
        ['colas', ['tecla F9', 'tecla Alt+Digit1', 'tecla Digit3'],
         ['Nuevo elemento de nivel 3 para la caja 1, vacía: será el primero',
          '[3] es ahora el 1º y único de la caja 1']],
      ];
      for (const [programa, pasos, dichos] of casos) {
        const p = await c.abre(b, url, programa);
        for (const s of pasos) await c.paso(p, s);
        assert.strictEqual((await c.estado(p)).anuncio, dichos[0], programa);
        await c.paso(p, 'tecla ArrowRight');
        assert.strictEqual((await c.estado(p)).anuncio, dichos[1], programa);
        await p.close();
      }
    });
  } finally {
    await b.close();
    srv.close();
  }
});
